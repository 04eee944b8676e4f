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

# The most that the game reads of an input: an answer over HTTP, or a file (an image may be as long as a file).
longest() {
    case $1 in
    remote-values | promotion | reminder-texts | time) echo $((1 << 20)) ;;
    *) echo $((8 << 20)) ;;
    esac
}

# A failing input is left in build-fuzz/corpus/ beside its folder. Inputs reach the longest that the game reads, at
# once, and the fuzzer adds a sample with many keys to the corpus.
fuzz() {
    require_packages "${fuzz_packages[@]}"
    cmake --preset fuzz --log-level=WARNING >/dev/null
    cmake --build --preset fuzz
    for input in "${inputs[@]}"; do
        local corpus=build-fuzz/corpus/$input
        local words=()
        [[ $input == image ]] || words=(-dict=tools/fuzz/json.dict)
        mkdir -p "$corpus"
        build-fuzz/hearthline-fuzz --input="$input" -runs=1000000 -max_total_time=600 -max_len="$(longest "$input")" \
            -len_control=0 "${words[@]}" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=128 -verbosity=0 \
            -print_final_stats=1 -artifact_prefix="$corpus-" "$corpus"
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
