# SPDX-License-Identifier: GPL-3.0-or-later
# With TAMVIRA_DEBIAN_BUILD_FLAGS on (the package preset), everything below
# this point compiles and links with Debian's flags from dpkg-buildflags, all
# hardening features on: fortified functions, strong stack protector,
# read-only relocations bound at start. Included before the targets are made.
option(TAMVIRA_DEBIAN_BUILD_FLAGS "Compile and link with Debian's flags (dpkg-buildflags)" OFF)
if(NOT TAMVIRA_DEBIAN_BUILD_FLAGS)
    return()
endif()

find_program(TAMVIRA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tamvira_debian_flags kind out)
    # Run in the source folder: its file-prefix map makes the recorded
    # source paths relative.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${TAMVIRA_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

tamvira_debian_flags(CPPFLAGS cppflags)
tamvira_debian_flags(CXXFLAGS cxxflags)
tamvira_debian_flags(LDFLAGS ldflags)
# CMake does not read CPPFLAGS, so the preprocessor's (fortify) go in with the
# compiler's. The build folder is mapped too, given last so that it wins over
# a source folder that contains it: generated sources then leave no trace of
# where they were built, and two builds in different folders are identical.
add_compile_options(${cppflags} ${cxxflags} -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(${ldflags})
