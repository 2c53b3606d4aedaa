# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program where desktop programs go on Linux (the binary, a
# desktop entry, the icon in the hicolor theme, AppStream metainfo, manual
# pages in English and Russian, the copyright file and the changelog), and
# makes the RPM of these files with CPack (the Debian package is made from
# debian/ by dpkg-buildpackage, which installs by these same rules). The
# version and release date come from the project; the changelog, which is
# debian/changelog, must agree with them.
if(WIN32)
    return()
endif()
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

set(TAMVIRA_APP_ID org.tamvira.tamvira)
set(TAMVIRA_CONTACT "Tamvira developers <developers@tamvira.org>")
tamvira_read_changelog(${PROJECT_SOURCE_DIR}/debian/changelog TAMVIRA_RELEASES rpm_changelog)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/rpm-changelog CONTENT "${rpm_changelog}" @ONLY)

# Qt's project set-up gives installed programs a run path next to themselves
# ($ORIGIN/../lib), for bundled libraries; a system program has none.
set_target_properties(tamvira PROPERTIES INSTALL_RPATH "")
install(TARGETS tamvira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the packages) also drops the compiler's version notes,
# as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tamvira\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TAMVIRA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${TAMVIRA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${TAMVIRA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${TAMVIRA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tamvira.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAMVIRA_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tamvira-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TAMVIRA_APP_ID}.png)
endforeach()

# Manual pages and the changelog are compressed as Debian wants them: at the
# highest level and without a name or time stamp, so that the package does
# not change from one build to the next.
find_program(TAMVIRA_GZIP gzip REQUIRED)
set(doc ${PROJECT_BINARY_DIR}/doc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tamvira.1.in ${doc}/man1/tamvira.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tamvira.ru.1.in ${doc}/ru/man1/tamvira.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${doc}/changelog COPYONLY)
set(compressed)
foreach(file man1/tamvira.1 ru/man1/tamvira.1 changelog)
    add_custom_command(OUTPUT ${doc}/${file}.gz
        COMMAND ${TAMVIRA_GZIP} -9 -n -k -f ${doc}/${file}
        DEPENDS ${doc}/${file} VERBATIM)
    list(APPEND compressed ${doc}/${file}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${doc}/man1/tamvira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc}/ru/man1/tamvira.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${doc}/changelog.gz ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR RPM)
set(CPACK_PACKAGE_NAME tamvira)
set(CPACK_PACKAGE_VENDOR "Tamvira")
set(CPACK_PACKAGE_CONTACT ${TAMVIRA_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exercises in multiplying common fractions")
set(CPACK_PACKAGE_DESCRIPTION
    "Tamvira is a small exercise for school pupils who are learning to multiply
common fractions. A task with two random fractions appears on a picture of a
board; the pupil builds the answer's numerator and denominator digit by digit
on two on-screen keypads and checks each half, and counters show the tasks
given and the failed checks. The interface is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_STRIP_FILES ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
# The machine the program is built for, which in a cross build is not the
# one that runs rpmbuild (CMake's processor names are RPM's: x86_64, aarch64).
set(CPACK_RPM_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_RPM_PACKAGE_SUMMARY "Exercises in multiplying common fractions")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching")
# The libraries are found by rpmbuild from the binary; the fonts are asked
# for by the capability that RPM distributions give font packages.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_REQUIRES "font(liberationserif), font(liberationsans)")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
# Folders that belong to the system, not to this package.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/icons /usr/share/icons/hicolor)
foreach(size 16 22 24 32 48 64 128 256 scalable)
    if(size STREQUAL scalable)
        set(folder /usr/share/icons/hicolor/scalable)
    else()
        set(folder /usr/share/icons/hicolor/${size}x${size})
    endif()
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${folder} ${folder}/apps)
endforeach()
# Build time, host and file times from SOURCE_DATE_EPOCH, so that two builds
# of one commit give the same RPM. rpmbuild's own passes over the staged files
# (strip, compress the manual pages) are left out: the install has done both,
# and files they rewrote would carry the time of the build whenever
# SOURCE_DATE_EPOCH lies ahead of it (a changelog entry dated later that day).
# No /usr/lib/.build-id links: the Debian package has none, and both list the
# same files.
set(CPACK_RPM_SPEC_MORE_DEFINE
"%define packager ${TAMVIRA_CONTACT}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
%define __spec_install_post /bin/true
%define _build_id_links none")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FileTimes.cmake)
include(CPack)
