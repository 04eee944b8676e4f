#!/usr/bin/env bash
# Starts the desktop game and the scripted player on a copy of the assets with one file damaged. Each must stop at once,
# with one message that names the file, and not leave the loading screen up.
# usage: damaged-assets.sh GAME PLAYER AUTHORED_ASSETS GENERATED_ASSETS
set -euo pipefail
game=$1
player=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/good"
cp -r "$3/." "$4/." "$work/good"
# On a sound copy, with the player past the tutorials by --level 3, this is soon done.
printf 'until ready true 30\n' >"$work/ready.play"

# expect_refusal NAME FILE COMMAND...: the command must exit with 1, and name the file on one line of its errors,
# which says that the game could not start.
expect_refusal() {
    local name=$1 file=$2 status=0
    "${@:3}" >/dev/null 2>"$work/errors" || status=$?
    if ((status != 1)) || [[ $(grep -c "$file" "$work/errors") != 1 ]] ||
        ! grep -q "could not start: $file" "$work/errors"; then
        echo "FAILED: $name with $file damaged: exit status $status; its errors end:" >&2
        tail -n 5 "$work/errors" >&2
        failures=$((failures + 1))
    fi
}

empty() { : >"$1"; }
halve() { truncate -s $(($(stat -c %s "$1") / 2)) "$1"; }
# Another picture of the game's, of another size than its index gives.
font_picture() { cp "$work/good/Fonts/Main.mips" "$1"; }

rows=(
    "Textures/Promotion/BasilsGarden.mips empty"
    "Templates/Popups/WinPopup.json empty"
    "Sounds/ButtonClick.ogg halve"
    "Atlas/Sprites.mips font_picture"
)
for row in "${rows[@]}"; do
    read -r file damage <<<"$row"
    assets="$work/${file//\//_}"
    cp -r "$work/good" "$assets"
    "$damage" "$assets/$file"

    expect_refusal hearthline-play "$file" "$player" --level 3 --assets "$assets" "$work/ready.play"
    # Without a display the game's message box gives way at once.
    expect_refusal hearthline "$file" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        timeout 60 "$game" --assets "$assets" --data-dir "$assets.data"
done
((failures == 0))
