#!/usr/bin/env bash
# Drives the real window with a real pointer on a virtual display, and listens to what it plays.
# usage: xvfb-run -a window.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/log" >&2
    exit 1
}

# eventually DESCRIPTION COMMAND...
eventually() {
    local deadline=$((SECONDS + 240))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.2
    done
}

# refused MESSAGE COMMAND...
refused() {
    if "${@:2}" >"$work/log" 2>&1; then fail "it ran: ${*:2}"; fi
    grep -q "$1" "$work/log" || fail "no message about $1"
}

"$game" --help >"$work/log" && grep -q data-dir "$work/log" || fail "--help"
refused "not expected" "$game" --unknown
refused "assets are missing" "$game" --assets "$work/nowhere"
refused "no usable graphics" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data"

# Past the tutorials, so that nothing lies over the interface. The start without graphics made the folder.
mkdir -p "$work/data"
echo '{"currentLevel":{"value":2}}' >"$work/data/PlayerData.json"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$game" --data-dir "$work/data" --size 270x480 >"$work/log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Hearthline) || fail "no window opened"
eventually "the level did not start" grep -qs play_level "$work/data/Events.jsonl"
# A second game on the folder would end only when it is closed. The first one logs to the usual file.
if timeout 30 "$game" --data-dir "$work/data" >"$work/second" 2>&1; then fail "a second game ran on the folder"; fi
grep -q "data folder $work/data is in use" "$work/second" || fail "the second game said: $(cat "$work/second")"

# The gift stands in the middle, above the banner.
take_gift() {
    xdotool mousemove --window "$window" 135 415 click 1
    grep -qs '"dailyGiftChecked":true' "$work/data/PlayerDailyData.json"
}
eventually "a click on the daily gift did nothing" take_gift

xdotool windowsize "$window" 400 300
sleep 1
kill -TERM $pid
wait $pid || fail "it did not end well"
grep -q '"diamond":{"value":30}' "$work/data/PlayerData.json" || fail "the gift was not saved"

peak=$(sox -t f32 -r 32000 -c 2 "$work/sound.raw" -n stat 2>&1 | awk '/Maximum amplitude/ { print int($3 * 100) }')
((peak > 2 && peak < 100)) || fail "the sound peaks at $peak%"

# A game that was killed leaves nothing that keeps the next one out.
levels_started() {
    grep -c play_level "$work/data/Events.jsonl"
}
more_levels_than() {
    (($(levels_started) > $1))
}
start_level() {
    local started
    started=$(levels_started)
    "$game" --data-dir "$work/data" --size 270x480 >"$work/log" 2>&1 &
    pid=$!
    eventually "$1" more_levels_than "$started"
}
start_level "the level did not start again"
kill -KILL $pid
wait $pid 2>/dev/null || true
start_level "the level did not start after a kill"
kill -TERM $pid
wait $pid || fail "it did not end well after a kill"
