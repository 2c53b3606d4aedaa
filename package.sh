#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and makes the Debian package
# build-package/tamvira_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
