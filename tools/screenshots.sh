#!/usr/bin/env bash
# Plays the game and takes the README's pictures. Build first: ./run test
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=docs/pictures
mkdir -p $pictures
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# play LEVEL, with the script on standard input
play() {
    rm -f "$data"/*
    echo "{\"currentLevel\":{\"value\":$1},\"gold\":{\"value\":100}}" >"$data/PlayerData.json"
    build/hearthline-play --data-dir "$data" -
}

play 0 <<END
until popup ConfirmPopup
tap btn_confirm
until ready true
drag 0 1
wait 2.2
shot $pictures/tutorial.png
END

play 14 <<END
until ready true
drag 0 1
drag 0 2
wait 14
shot $pictures/battle.png
END

play 2 <<END
until ready true
autoplay 120
wait 0.6
shot $pictures/win.png
END
