#!/usr/bin/env bash
# The Python module against the library of the build folder.
set -euo pipefail
. "$(dirname "$0")/support/common.sh"
need python3 python3
build="$(quarnex_build_dir)"
QUARNEX_BUILD_DIR="$build" python3 "$quarnex_source/tests/python_test.py" -v
