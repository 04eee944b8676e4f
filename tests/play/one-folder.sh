#!/usr/bin/env bash
# Two scripted players on one data folder: the second is refused while the first plays, and starts once it is killed.
# usage: one-folder.sh PLAYER
set -euo pipefail
player=$1
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/log" >&2
    exit 1
}

# Each file's name, size, inode and time of its last change.
files() {
    find "$work/data" -printf '%p %s %i %C@\n' | sort
}

mkdir "$work/data"
echo '{"currentLevel":{"value":2}}' >"$work/data/PlayerData.json"
mkfifo "$work/script"
"$player" --data-dir "$work/data" - <"$work/script" >"$work/first" 2>"$work/log" &
first=$!
# The first waits for more of its script, and writes nothing meanwhile.
exec 3>"$work/script"
printf 'until ready true\nstate\n' >&3
timeout 60 bash -c "until grep -qs '\"ready\":true' '$work/first'; do sleep 0.1; done" || fail "the first did not start"

before=$(files)
if "$player" --data-dir "$work/data" - <<<"autoplay 90" >"$work/log" 2>&1; then fail "a second player ran"; fi
grep -q "data folder $work/data is in use" "$work/log" || fail "no message naming the folder"
[[ $(files) == "$before" ]] || fail "the second player changed the folder"

kill -9 $first
{ wait $first; } 2>/dev/null || true
printf 'until ready true\nexpect level 2\n' | "$player" --data-dir "$work/data" - >/dev/null 2>"$work/log" ||
    fail "no start after the first was killed"
