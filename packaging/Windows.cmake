# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program files and their packages. Each build makes one
# tamvira.exe, linked statically (Qt and the C++ runtime inside, so it
# imports only system DLLs), with its icon, manifest and
# version resource: the 64-bit one with Qt 6 (preset windows), the 32-bit one
# with Qt 5.15 (preset windows-x86). The 64-bit build, given the 32-bit
# program in TAMVIRA_X86_PROGRAM, then makes beside its own program:
#   tamvira-x86.exe                the 32-bit program, to run from anywhere
#   tamvira-<version>-windows.exe  one NSIS installer that installs the
#                                  program the computer's Windows can run
#   tamvira-<version>-x64.msi, tamvira-<version>-x86.msi  the same two for
#                                  Group Policy and other deployment tools
set(windows_dir ${CMAKE_CURRENT_LIST_DIR}/windows)

# A static Qt does not load plugins at run time: the platform plugin and the
# native style are linked in and registered here. The native style's plugin
# is QModernWindowsStylePlugin from Qt 6.7 on.
set(native_style Qt${TAMVIRA_QT_MAJOR}::QWindowsVistaStylePlugin)
if(TARGET Qt6::QModernWindowsStylePlugin)
    set(native_style Qt6::QModernWindowsStylePlugin)
endif()
qt_import_plugins(tamvira
    INCLUDE_BY_TYPE platforms Qt${TAMVIRA_QT_MAJOR}::QWindowsIntegrationPlugin
    INCLUDE_BY_TYPE styles ${native_style})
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
# The 32-bit program's manifest names Windows 7 to 10 and the DPI awareness
# Qt 5.15 knows (per monitor, first version); the 64-bit one Windows 10 and
# per monitor v2.
if(TAMVIRA_QT5)
    configure_file(${windows_dir}/tamvira-x86.manifest.in ${TAMVIRA_MANIFEST} @ONLY)
else()
    configure_file(${windows_dir}/tamvira.manifest.in ${TAMVIRA_MANIFEST} @ONLY)
endif()
configure_file(${windows_dir}/tamvira.rc.in ${PROJECT_BINARY_DIR}/tamvira.rc @ONLY)
target_sources(tamvira PRIVATE ${PROJECT_BINARY_DIR}/tamvira.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/tamvira.rc PROPERTIES
    OBJECT_DEPENDS "${TAMVIRA_ICO};${TAMVIRA_MANIFEST}")

set(TAMVIRA_X86_PROGRAM "" CACHE FILEPATH
    "The 32-bit tamvira.exe (preset windows-x86) for the installer and the x86 MSI")
if(TAMVIRA_QT5 OR NOT TAMVIRA_X86_PROGRAM)
    return()
endif()

set(x86_program ${PROJECT_BINARY_DIR}/tamvira-x86.exe)
add_custom_command(OUTPUT ${x86_program}
    COMMAND ${CMAKE_COMMAND} -E copy ${TAMVIRA_X86_PROGRAM} ${x86_program}
    DEPENDS ${TAMVIRA_X86_PROGRAM}
    COMMENT "Copying the 32-bit program")

# The MSIs' UpgradeCodes never change: they are how Windows Installer knows
# that a newer MSI of the same program replaces the one installed, and how
# each MSI and the installer find a Tamvira installed from an MSI.
set(x64_upgrade_code 7C2E5B1A-3D4F-4E8B-9A61-5F0C2D8E4B17)
set(x86_upgrade_code 2B9D4E6F-8A13-4C5D-B7E2-9F1A3C6D0E84)

# The installer. Its script is written in UTF-8 (Russian texts).
find_program(MAKENSIS makensis REQUIRED)
set(installer ${PROJECT_BINARY_DIR}/tamvira-${PROJECT_VERSION}-windows.exe)
set(nsis_script ${windows_dir}/tamvira.nsi)
add_custom_command(OUTPUT ${installer}
    COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
        -DVERSION=${PROJECT_VERSION} -DVERSION_QUAD=${TAMVIRA_VERSION_QUAD}
        "-DX64_PROGRAM=$<TARGET_FILE:tamvira>" -DX86_PROGRAM=${x86_program}
        -DX64_UPGRADE_CODE=${x64_upgrade_code} -DX86_UPGRADE_CODE=${x86_upgrade_code}
        -DICON=${TAMVIRA_ICO} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
        -DOUTFILE=${installer} ${nsis_script}
    DEPENDS tamvira ${x86_program} ${nsis_script} ${TAMVIRA_ICO} ${PROJECT_SOURCE_DIR}/LICENSE
    COMMENT "Making the installer for every Windows")

# The MSIs, one source for both.
find_program(WIXL wixl REQUIRED)
find_program(MSIBUILD msibuild REQUIRED)
set(msis)
foreach(arch x64 x86)
    if(arch STREQUAL x64)
        set(program $<TARGET_FILE:tamvira>)
        set(upgrade_code ${x64_upgrade_code})
        set(other_upgrade_code ${x86_upgrade_code})
    else()
        set(program ${x86_program})
        set(upgrade_code ${x86_upgrade_code})
        set(other_upgrade_code ${x64_upgrade_code})
    endif()
    set(msi ${PROJECT_BINARY_DIR}/tamvira-${PROJECT_VERSION}-${arch}.msi)
    add_custom_command(OUTPUT ${msi}
        COMMAND ${windows_dir}/make-msi.sh ${msi} ${arch} ${PROJECT_VERSION} ${upgrade_code}
            ${other_upgrade_code} ${program} ${TAMVIRA_ICO}
        DEPENDS tamvira ${x86_program} ${windows_dir}/make-msi.sh ${windows_dir}/tamvira.wxs
            ${TAMVIRA_ICO}
        COMMENT "Making the ${arch} MSI")
    list(APPEND msis ${msi})
endforeach()

add_custom_target(windows_packages ALL DEPENDS ${installer} ${msis})

# The UI Automation client that the screen-reader test runs beside the program.
add_subdirectory(${PROJECT_SOURCE_DIR}/tests/windows ${PROJECT_BINARY_DIR}/tests-windows)
