#!/usr/bin/env bash
# Starts the program with its walk (raadwoord_walk) under a virtual display, in the program's
# folder: splash, menu, game 1 without help, back to the menu, "Sluiten", farewell, end with
# exit code 0.
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
walk="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

SDL_AUDIODRIVER=dummy timeout 60 \
    "$virtual_display" -s "-screen 0 1280x800x24" "$walk" >"$out" 2>/dev/null
code=$?
cat "$out"

fail() { echo "FAIL: $*"; exit 1; }
[ "$code" -eq 0 ] || fail "exit code $code"
expected=("menu shown" "game opened:   RAADWOORD 1" "back in menu" "farewell shown")
mapfile -t lines < <(grep '^walk: ' "$out" | sed 's/^walk: //')
[ "${#lines[@]}" -eq "${#expected[@]}" ] || fail "steps: ${lines[*]}"
for i in "${!expected[@]}"; do
    [ "${lines[$i]}" = "${expected[$i]}" ] || fail "step $i: '${lines[$i]}'"
done
echo "program walk passed"
