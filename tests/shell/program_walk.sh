#!/usr/bin/env bash
# Starts the built program under a virtual display and lets it walk itself: splash, menu,
# game 1 without help, back to the menu, "Sluiten", farewell, end with exit code 0.
set -u
program="$1"
cd "$(dirname "$program")"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

RAADWOORD_SELFTEST=1 SDL_AUDIODRIVER=dummy timeout 60 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$program" >"$out" 2>/dev/null
code=$?
cat "$out"

fail() { echo "FAIL: $*"; exit 1; }
[ "$code" -eq 0 ] || fail "exit code $code"
expected=("menu shown" "game opened:   RAADWOORD 1" "back in menu" "farewell shown")
mapfile -t lines < <(grep '^selftest: ' "$out" | sed 's/^selftest: //')
[ "${#lines[@]}" -eq "${#expected[@]}" ] || fail "steps: ${lines[*]}"
for i in "${!expected[@]}"; do
    [ "${lines[$i]}" = "${expected[$i]}" ] || fail "step $i: '${lines[$i]}'"
done
echo "program walk passed"
