# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program file and its installer: tamvira.exe linked statically
# (Qt, libjpeg-turbo and the C++ runtime inside, so it imports only system
# DLLs), with its icon, manifest and version resource, and an NSIS installer
# made by CPack that puts it under Program Files with a Start-menu shortcut
# and an uninstaller.
set(windows_dir ${CMAKE_CURRENT_LIST_DIR}/windows)

# A static Qt does not load plugins at run time: the platform plugin and the
# native style are linked in and registered here.
qt_import_plugins(tamvira
    INCLUDE_BY_TYPE platforms Qt6::QWindowsIntegrationPlugin
    INCLUDE_BY_TYPE styles Qt6::QWindowsVistaStylePlugin)
target_link_options(tamvira PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>)

find_program(ICOTOOL icotool REQUIRED)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
    list(APPEND icon_pngs ${PROJECT_SOURCE_DIR}/resources/icons/tamvira-${size}.png)
endforeach()
list(POP_BACK icon_pngs icon_256)
set(TAMVIRA_ICO ${PROJECT_BINARY_DIR}/tamvira.ico)
# The 256-pixel picture stays PNG inside the icon (-r), as Windows expects.
add_custom_command(OUTPUT ${TAMVIRA_ICO}
    COMMAND ${ICOTOOL} -c -o ${TAMVIRA_ICO} ${icon_pngs} -r ${icon_256}
    DEPENDS ${icon_pngs} ${icon_256}
    COMMENT "Making the program icon")

set(TAMVIRA_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(TAMVIRA_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
set(TAMVIRA_DESCRIPTION_RU "Тамвира: умножение обыкновенных дробей")
set(TAMVIRA_MANIFEST ${PROJECT_BINARY_DIR}/tamvira.manifest)
configure_file(${windows_dir}/tamvira.manifest.in ${TAMVIRA_MANIFEST} @ONLY)
configure_file(${windows_dir}/tamvira.rc.in ${PROJECT_BINARY_DIR}/tamvira.rc @ONLY)
target_sources(tamvira PRIVATE ${PROJECT_BINARY_DIR}/tamvira.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/tamvira.rc PROPERTIES
    OBJECT_DEPENDS "${TAMVIRA_ICO};${TAMVIRA_MANIFEST}")

install(TARGETS tamvira RUNTIME DESTINATION .)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME tamvira)
set(CPACK_PACKAGE_VENDOR "Tamvira")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TAMVIRA_DESCRIPTION_RU}")
set(CPACK_PACKAGE_FILE_NAME tamvira-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tamvira)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tamvira)
set(CPACK_PACKAGE_EXECUTABLES tamvira "Тамвира")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_PACKAGE_NAME "Тамвира")
set(CPACK_NSIS_DISPLAY_NAME "Тамвира")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${TAMVIRA_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TAMVIRA_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME tamvira.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# CPack looks for NSIS.template.in on the module path first: the 64-bit copy.
list(PREPEND CMAKE_MODULE_PATH ${windows_dir})
include(CPack)

# The UI Automation client that the screen-reader test runs beside the program.
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${PROJECT_BINARY_DIR}/tests-windows)
