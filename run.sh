#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --program
cmake --preset plain >/dev/null
cmake --build --preset plain --target tamvira
exec build/tamvira
