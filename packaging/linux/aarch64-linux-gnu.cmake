# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the program and its tests for 64-bit ARM with Debian's cross
# compilers and the arm64 libraries of a multiarch system (in this project,
# the cross root of scripts/package-root.sh). Qt's moc and rcc are the build
# machine's own; the tests run through qemu-user (and, for the programs the
# tests start themselves, the kernel's binfmt_misc: scripts/arm64-binfmt.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
