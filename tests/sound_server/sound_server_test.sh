#!/usr/bin/env bash
# The real program heard through a real sound server. Starts a private PulseAudio server with a
# null sink, records the sink's monitor with monitor_clock while the program's walk drives it
# under a virtual display (the menu with its tune, a key in game 4, the game's "Muziek aan / uit"
# twice), then measures the recording: the tune at its level, the key's effect whole over the
# music, the music silenced and resumed; and, from the server's list of streams, that with the
# music off the program holds no stream open at all. Each window of the recording stays at least
# a second away from the steps around it. Skipped (exit 77) only when no server can be started.
# Usage: sound_server_test.sh WALK SOUND_CHECK PROGRAM_FOLDER MONITOR_CLOCK PLACE_AWK
set -u
walk="$1"
check="$2"
program_dir="$3"
recorder="$4"
place_awk="$5"
. "$(dirname "$0")/private_server.sh"

# The recorder notes the realtime clock at every read, so that the moments the walk reports can
# be placed in the recording exactly, however late it connected.
# Reads of 50 ms: the moments are placed to some milliseconds, and on a busy machine the
# sink's latency leaves the program's sound whole.
start_recording 150
# The program's streams on the server, five times a second, with the time in ms.
(while :; do
    echo "$(date +%s%3N) $(pactl list short sink-inputs 2>/dev/null | wc -l)"
    sleep 0.2
done) >"$work/streams" &
watch=$!
(cd "$program_dir" && timeout 120 \
    "$virtual_display" -s "-screen 0 1280x800x24" "$walk" --listen >"$work/walk.log" 2>/dev/null)
code=$?
kill "$watch"
watch=""
stop_recording
cat "$work/walk.log"
failed=0
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"

at() {  # recording time in s of a step the walk reported
    local ms
    ms=$(sed -n "s/^walk: $1 at //p" "$work/walk.log")
    [ -n "$ms" ] || { echo "no step '$1'" >&2; echo -1; return; }
    awk -v at="$ms" -f "$place_awk" "$work/clock"
}
level() {  # rms in dBFS of [from, to)
    "$check" rms "$work/rec.raw" "$1" "$2" | sed -n 's/^rms=//p'
}
between() {  # value low high
    [ -n "$1" ] && [ "$(echo "$1 >= $2 && $1 <= $3" | bc)" -eq 1 ]
}
menu=$(at "menu shown")
key=$(at "key")
off=$(at "music off")
on=$(at "music on")
between "$menu" 0 999 && between "$key" 0 999 && between "$off" 0 999 && between "$on" 0 999 ||
    { fail "the walk did not report its steps"; exit 1; }

# The key's effect (the only click in the walk), whole and at its own level.
found=$("$check" find "$work/rec.raw" "$program_dir/Geluid/cameraclick.wav" 0 999)
echo "the effect: $found (key at $key s by the clock)"
start=$(sed -n 's/.*start=\([0-9.]*\).*/\1/p' <<<"$found")
gain=$(sed -n 's/.*gain=\([0-9.]*\).*/\1/p' <<<"$found")
parts=$(sed -n 's/.*parts=\([0-9]*\).*/\1/p' <<<"$found")
heard=$(sed -n 's/.*heard=\([0-9]*\).*/\1/p' <<<"$found")
between "$gain" 0.7 1.3 || { fail "the effect was not heard in full (gain ${gain:-none})"; exit 1; }
[ -n "$parts" ] && [ "$parts" -gt 0 ] && [ "$heard" = "$parts" ] ||
    fail "the effect was heard in ${heard:-no} of its ${parts:-0} parts"
late=$(echo "$start - $key" | bc)
between "$late" -0.1 1 || fail "the effect came $late s after the key"

# The menu's tune, at its level.
tune=$(level "$(echo "$menu + 2" | bc)" "$(echo "$menu + 6" | bc)")
echo "the menu's tune: $tune dBFS"
between "$tune" -32 -18 || fail "the menu's tune is at $tune dBFS, not -32 to -18"

# The music goes on over and after the effect.
after=$(level "$(echo "$start + 1" | bc)" "$(echo "$key + 3" | bc)")
echo "the music after the effect: $after dBFS"
between "$after" -36 -12 || fail "the music did not go on after the effect ($after dBFS)"

# "Muziek aan / uit": silence, then the tune again.
silence=$(level "$(echo "$off + 1" | bc)" "$(echo "$on - 1" | bc)")
echo "after the first \"Muziek aan / uit\": $silence dBFS"
between "$silence" -200 -50 || fail "the music was not silenced ($silence dBFS)"
again=$(level "$(echo "$on + 1" | bc)" "$(echo "$on + 3" | bc)")
echo "after the second: $again dBFS"
between "$again" -36 -12 || fail "the music did not come back ($again dBFS)"

# With the music off nothing is left streaming (the effect's device closed seconds before).
off_ms=$(sed -n 's/^walk: music off at //p' "$work/walk.log")
on_ms=$(sed -n 's/^walk: music on at //p' "$work/walk.log")
open_off=$(awk -v a="$((off_ms + 500))" -v b="$((on_ms - 300))" '$1 >= a && $1 <= b && $2 > 0' "$work/streams" | wc -l)
open_on=$(awk -v a="$((on_ms + 500))" -v b="$((on_ms + 3000))" '$1 >= a && $1 <= b && $2 > 0' "$work/streams" | wc -l)
echo "looks at the streams with the music off that found one open: $open_off; with it on: $open_on"
[ "$open_off" -eq 0 ] || fail "the music's output stayed open with the music off"
[ "$open_on" -gt 0 ] || fail "no stream with the music on"

[ "$failed" -eq 0 ] && echo "sound server test passed"
exit "$failed"
