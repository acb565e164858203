#!/usr/bin/env bash
# Reading aloud heard through a real sound server: a private PulseAudio server with a null sink,
# whose monitor is recorded while the walk wins a round of game 1 with the music off, once with
# --voorlezen and once without. With it, speech follows the win sound, beginning once the sound
# has ended (never over it) and soon after; without it, silence follows. Prints how soon the
# speech began and the resident memory either way. Skipped (exit 77) when no server can be
# started, or when this computer has no Dutch voice.
# Usage: sound_server_voorlezen.sh WALK SOUND_CHECK PROGRAM_FOLDER MONITOR_CLOCK PLACE_AWK [RUNS]
set -u
walk="$1"
check="$2"
program_dir="$3"
recorder="$4"
place_awk="$5"
runs="${6:-1}"
ls /usr/lib/*/libespeak-ng.so.1 >/dev/null 2>&1 || { echo "SKIP: no speech library"; exit 77; }
. "$(dirname "$0")/private_server.sh"

effect="$program_dir/Geluid/goed.wav"
failed=0
between() {  # value low high
    [ -n "$1" ] && [ "$(echo "$1 >= $2 && $1 <= $3" | bc)" -eq 1 ]
}

# One run: the walk with the options given, recorded; leaves rec.raw, clock and walk.log.
record() {
    # Reads of 200 ms: the win sound is found in a window of seconds and the speech measured
    # against it in the recording itself, and the sink's longer latency keeps the sound whole.
    start_recording 60 200
    (cd "$program_dir" && timeout 60 \
        "$virtual_display" -s "-screen 0 1280x800x24" "$walk" --win "$@" >"$work/walk.log" 2>/dev/null)
    local code=$?
    stop_recording
    [ "$code" -eq 0 ] || fail "the walk ended with exit code $code"
}
# Where the win sound lies in the recording: "<start> <end>" in s, or nothing.
win_sound() {
    local ms won found start length gain
    ms=$(sed -n 's/^walk: won at //p' "$work/walk.log")
    [ -n "$ms" ] || return
    won=$(awk -v at="$ms" -f "$place_awk" "$work/clock")
    # The click is placed to some tens of ms; the sound starts just after it.
    found=$("$check" find "$work/rec.raw" "$effect" "$(echo "$won - 1" | bc)" "$(echo "$won + 4" | bc)")
    start=$(sed -n 's/.*start=\([0-9.]*\).*/\1/p' <<<"$found")
    length=$(sed -n 's/.*length=\([0-9.]*\).*/\1/p' <<<"$found")
    gain=$(sed -n 's/.*gain=\([0-9.]*\).*/\1/p' <<<"$found")
    echo "the win sound: $found (won at $won s)" >&2
    between "$gain" 0.5 1.5 || return
    echo "$start $(echo "$start + $length" | bc)"
}
# A recorded win with the options given, in up to five tries: a sound heard broken up (parts of
# it missing from the sink, as when a crowded machine starves the server) says nothing of when
# speech begins. Sets start and end of the win sound.
record_win() {
    local try
    for try in 1 2 3 4 5; do
        record "$@"
        read -r start end <<<"$(win_sound)"
        [ -n "${end:-}" ] && return 0
        echo "the win sound was heard broken up (try $try)"
    done
    cat "$work/walk.log"
    return 1
}
level() {  # rms in dBFS of [from, to)
    "$check" rms "$work/rec.raw" "$1" "$2" | sed -n 's/^rms=//p'
}
rss() {
    sed -n 's/^walk: rss with the box: \([0-9.]*\) MB/\1/p' "$work/walk.log"
}

for run in $(seq "$runs"); do
    # With reading aloud: the word after the win sound.
    record_win --voorlezen || { fail "the win sound was not found (run $run)"; continue; }
    onset=$("$check" onset "$work/rec.raw" "$end" "$(echo "$end + 3" | bc)" -45 | sed -n 's/^onset=//p')
    if ! between "$onset" 0 9999; then
        fail "no speech after the win sound (run $run)"
    else
        delay=$(echo "($onset - $end) * 1000" | bc)
        speech=$(level "$onset" "$(echo "$onset + 0.4" | bc)")
        echo "with --voorlezen: speech began $delay ms after the win sound ended, at $speech dBFS;" \
            "rss $(rss) MB"
        # Never over the sound (a few ms of the sound's own fade aside), and soon after it.
        between "$delay" -20 1500 || fail "the speech began $delay ms after the win sound"
        between "$speech" -40 0 || fail "the speech was at $speech dBFS"
    fi

    # Without: silence after the win sound.
    record_win || { fail "the win sound was not found (run $run)"; continue; }
    after=$(level "$(echo "$end + 0.1" | bc)" "$(echo "$end + 2.5" | bc)")
    echo "without: $after dBFS after the win sound; rss $(rss) MB"
    between "$after" -200 -60 || fail "something was heard after the win sound ($after dBFS)"
done

[ "$failed" -eq 0 ] && echo "reading aloud through the sound server: passed"
exit "$failed"
