#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. It is too slow for every change, so CI leaves it out.
# usage: tools/tidy.sh [PATTERN], where the pattern chooses among the joined files, such as src_ui
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=tools/packages.sh
source tools/packages.sh
require_packages "${build_packages[@]}" clang clang-tidy

cmake --preset default -B build-tidy -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
sed -n 's/^ *"file": "\(.*\)".*/\1/p' build-tidy/compile_commands.json | grep -v '/tests/' | grep -e "${1:-.}" |
    xargs -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build-tidy --quiet --config-file .clang-tidy
