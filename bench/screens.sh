#!/usr/bin/env bash
# What each game screen costs while nobody touches it: for every game, once on its opening
# screen and once just after a round has started, the program's walk opens the screen,
# lets it settle for 3 s, then reports the CPU the whole program used over 10 s and which
# controls were painted, how often, and within which rectangle. A clock or animation should
# repaint only its own control, and stay well under 3 % of a core. Not a test.
# Usage: bench/screens.sh [build folder]      (needs xvfb)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
walk="$build/tests/raadwoord_walk"
[ -x "$walk" ] || { echo "build raadwoord_walk first" >&2; exit 2; }

Xvfb :79 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

# game number and the menu item that starts a round
rounds=("1:Starten" "2:Gemakkelijk" "3:Starten" "4:Starten" "5:Gemakkelijk" "6:met 6 letters"
    "7:niveau 1 = met 7 of 8 letters")
watch() {  # game, start item (empty: the opening screen)
    (cd "$build/bin" && DISPLAY=:79 SDL_AUDIODRIVER=dummy timeout 60 \
        "$walk" --stay "$1" --start "$2" 2>/dev/null |
        sed -n 's/^walk: //p' | grep -v '^menu shown$')
}
for round in "${rounds[@]}"; do
    game="${round%%:*}"
    echo "== game $game, opening screen"
    watch "$game" ""
    echo "== game $game, after \"${round#*:}\""
    watch "$game" "${round#*:}"
done
