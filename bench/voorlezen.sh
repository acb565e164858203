#!/usr/bin/env bash
# Reading-aloud benchmark: wins a round of game 1 through a private PulseAudio server with a
# null sink, with --voorlezen and without, several times (by the sound server test's own
# script), and prints the medians: how soon after the end of the win sound the word begins to
# be heard, and the resident memory while the box after the round is open, with speech on and
# off. Not a test.
# Usage: bench/voorlezen.sh [build folder] [runs]
# Needs xvfb, pulseaudio, bc, and the walk, sound_check and monitor_clock built.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-5}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$here/../tests/sound_server/sound_server_voorlezen.sh" "$build/tests/raadwoord_walk" \
    "$build/tests/sound_check" "$build/bin" "$build/tests/monitor_clock" \
    "$here/sound/place.awk" "$runs" 2>/dev/null | tee "$out" | grep -E "^(with|without|FAIL)" || true
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2); else print "-" }'; }
delay=$(sed -n 's/^with --voorlezen: speech began \([-0-9.]*\) ms.*/\1/p' "$out" | median)
on=$(sed -n 's/^with --voorlezen: .*rss \([0-9.]*\) MB/\1/p' "$out" | median)
off=$(sed -n 's/^without: .*rss \([0-9.]*\) MB/\1/p' "$out" | median)
echo "median of $runs: speech begins $delay ms after the round's sound; rss $on MB with speech, $off MB without"
