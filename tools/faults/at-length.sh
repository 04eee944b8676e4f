#!/usr/bin/env bash
# Runs the trials of docs/robustness.md at their full length.
set -euo pipefail
cd "$(dirname "$0")/../.."

# shellcheck source=tools/packages.sh
source tools/packages.sh

inputs=(player-data daily-data weekly-data preferences saved-game settings remote-values promotion reminder-texts
    notifications image time)
export UBSAN_OPTIONS=print_stacktrace=1

# faults PRESET TRIAL [OPTIONS]
faults() {
    local folder=build
    [[ $1 == default ]] || folder=build-$1
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target hearthline-faults
    "$folder/hearthline-faults" "${@:2}"
}

# A failing input is left in build-fuzz/corpus/ beside its folder.
fuzz() {
    require_packages "${fuzz_packages[@]}"
    cmake --preset fuzz --log-level=WARNING >/dev/null
    cmake --build --preset fuzz
    for input in "${inputs[@]}"; do
        local corpus=build-fuzz/corpus/$input
        mkdir -p "$corpus"
        build-fuzz/hearthline-fuzz --input="$input" -runs=1000000 -max_len=1024 -timeout=10 -rss_limit_mb=1024 \
            -malloc_limit_mb=128 -verbosity=0 -print_final_stats=1 -artifact_prefix="$corpus-" "$corpus"
    done
}

trials=("$@")
[[ $# -gt 0 ]] || trials=(monkey clock kills disks playing fuzz)

require_packages "${build_packages[@]}"
for trial in "${trials[@]}"; do
    case $trial in
    monkey) faults sanitize monkey --rounds 120 --seconds 300 ;;
    clock) faults default clock --rounds 70 ;;
    kills) faults default kills --rounds 1000 ;;
    disks) faults default disks --rounds 20 ;;
    playing) faults default playing --rounds 100 ;;
    fuzz) fuzz ;;
    *)
        echo "usage: $0 [monkey] [clock] [kills] [disks] [playing] [fuzz]" >&2
        exit 2
        ;;
    esac
done
