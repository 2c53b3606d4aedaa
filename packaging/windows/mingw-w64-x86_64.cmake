# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt need). Libraries are looked up only in the
# Windows prefix that scripts/build-windows-toolchain.sh makes (static Qt);
# programs that run during the build come from the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${_triplet}-windres)

if(NOT TAMVIRA_WINDOWS_PREFIX AND DEFINED ENV{TAMVIRA_WINDOWS_PREFIX})
    set(TAMVIRA_WINDOWS_PREFIX "$ENV{TAMVIRA_WINDOWS_PREFIX}")
endif()
# try_compile() projects read this file again; they need the prefix too.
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

# Moc, rcc and uic come from Debian's Qt of the same version.
if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
if(NOT QT_HOST_PATH_CMAKE_DIR)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
