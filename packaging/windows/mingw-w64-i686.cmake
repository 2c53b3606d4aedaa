# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 32-bit Windows with Debian's MinGW-w64 (posix threads)
# against the Qt 5.15 prefix that scripts/build-windows-toolchain.sh x86
# makes (static Qt 5); programs that run during the build (moc, rcc, uic)
# are the Linux ones built with that Qt, inside the prefix, and board_pixels
# is built for the host (the top-level CMakeLists.txt).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)

set(_triplet i686-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)

if(NOT TAMVIRA_WINDOWS_PREFIX AND DEFINED ENV{TAMVIRA_WINDOWS_PREFIX})
    set(TAMVIRA_WINDOWS_PREFIX "$ENV{TAMVIRA_WINDOWS_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAMVIRA_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_triplet})
if(TAMVIRA_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TAMVIRA_WINDOWS_PREFIX}")
    list(APPEND CMAKE_PREFIX_PATH "${TAMVIRA_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
