# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program where desktop programs go (the binary, a desktop entry,
# the icon in the hicolor theme, AppStream metainfo, a manual page) and makes
# a Debian package of the same files with CPack.
include(GNUInstallDirs)

set(TAMVIRA_APP_ID org.tamvira.Tamvira)
set(TAMVIRA_HOMEPAGE "https://tamvira.org" CACHE STRING
    "The project's web page; the AppStream screenshot is looked for there")

install(TARGETS tamvira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAMVIRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${TAMVIRA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${TAMVIRA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TAMVIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tamvira.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAMVIRA_APP_ID}.svg)
foreach(size 16 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tamvira-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TAMVIRA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tamvira.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamvira)
set(CPACK_PACKAGE_VENDOR "Tamvira")
set(CPACK_PACKAGE_CONTACT "Tamvira developers <developers@tamvira.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise multiplying common fractions")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAMVIRA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured in these fonts' metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_PACKAGE_DESCRIPTION
    "Tamvira is a small exercise for school pupils who are learning to multiply
common fractions. A task with two random fractions appears on a picture of a
board; the pupil builds the answer's numerator and denominator digit by digit
on two on-screen keypads and checks each half, and counters show the tasks
given and the failed checks. The interface is in Russian.")
include(CPack)
