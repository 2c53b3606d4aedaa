# SPDX-License-Identifier: GPL-3.0-or-later
# The web build's product: the folder page/ in the build folder, which
# `package.sh web` copies to build-web/. It holds the page index.html (from
# packaging/web/), Qt's loader qtloader.js, the program tamvira.js and
# tamvira.wasm and the icon, and nothing else, so that any static web server
# serves it as it is.

# emcc optimises the whole program for size when it links; the page is only
# ever loaded by a browser. Link-time optimisation stays off: docs/web.md
# says why.
target_link_options(tamvira PRIVATE -Os "SHELL:-s ENVIRONMENT=web")

set(page_files
    "${PROJECT_SOURCE_DIR}/packaging/web/index.html"
    "${PROJECT_SOURCE_DIR}/resources/icons/tamvira.svg"
    "${PROJECT_SOURCE_DIR}/resources/icons/tamvira-32.png")
set(page "${CMAKE_BINARY_DIR}/page")
add_custom_command(OUTPUT "${page}/index.html"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${page}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${page}"
    COMMAND ${CMAKE_COMMAND} -E copy ${page_files}
            "$<TARGET_FILE_DIR:tamvira>/qtloader.js" "$<TARGET_FILE:tamvira>"
            "$<TARGET_FILE_DIR:tamvira>/tamvira.wasm" "${page}"
    DEPENDS tamvira ${page_files}
    COMMENT "Putting the page together in ${page}"
    VERBATIM)
add_custom_target(web_page ALL DEPENDS "${page}/index.html")
