#!/usr/bin/env bash
# Sound benchmark: what the music and the effects cost with a real sound server, side by side
# with no sound device at all. Starts a private PulseAudio server with a null sink (as a desktop
# would have one), runs the built program several times each way under Xvfb, and prints medians:
# CPU at the menu with music on and, after a click on "MUZIEK AAN / UIT", with music off, the
# program's threads and its streams on the server at the menu either way, CPU in game 1 with music,
# memory at the menu, and, with the server, how soon after the click a sound effect is heard (its
# device reopened after 3 s of silence), and how soon "Muziek aan / uit" silences the music.
# Not a test.
# Usage: bench/sound.sh [build folder] [runs]
# Needs xvfb, xdotool, pulseaudio and bc, and the built raadwoord, raadwoord_walk, sound_check
# and monitor_clock.
set -euo pipefail
virtual_display="$(cd "$(dirname "$0")/../tests/support" && pwd)/virtual_display.sh"
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-3}"
program="$build/bin/raadwoord"
walk="$build/tests/raadwoord_walk"
check="$build/tests/sound_check"
[ -x "$program" ] && [ -x "$walk" ] && [ -x "$check" ] ||
    { echo "build raadwoord, raadwoord_walk and sound_check first" >&2; exit 2; }
recorder="$build/tests/monitor_clock"
[ -x "$recorder" ] || { echo "build monitor_clock first" >&2; exit 2; }

work="$(mktemp -d)"
chmod 700 "$work"
Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
server=""
trap 'kill $xvfb ${server:-} 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:78 XDG_RUNTIME_DIR="$work" PULSE_RUNTIME_PATH="$work/pulse" HOME="$work"
unset SDL_AUDIODRIVER PULSE_SINK
# Without rewinds: a rewinding sink mixes some stretches twice, and its monitor then hands the
# recorder more samples than time passed, which would blur where a moment falls.
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    -L "module-null-sink sink_name=speakers norewinds=1" -L module-native-protocol-unix >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "no PulseAudio server" >&2; exit 2; }
sleep 1

tick=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# No device: no server to reach, SDL's dummy driver; FluidSynth finds no ALSA card either.
way_env() {
    if [ "$1" = without ]; then echo "PULSE_SERVER=unix:/nonexistent SDL_AUDIODRIVER=dummy"; else echo "RAADWOORD_BENCH=1"; fi
}

# The menu fills the 1280x1024 display: its 800x560 design at 1.6 times, 64 pixels from the
# top. The middle of "MUZIEK AAN / UIT" (1575, 7200, 1095 x 615 twips, 15 to a pixel):
music_button="226 865"
menu_run() {  # way, music on|off: "cpu=<%> mb=<peak MB> threads=<n> streams=<n>" at the menu
    (cd "$build/bin" && exec env $(way_env "$1") "$program" >/dev/null 2>&1) &
    local pid=$!
    sleep 8
    if [ "$2" = off ]; then
        xdotool mousemove $music_button click 1
        sleep 2
    fi
    local a
    a=$(cpu_ticks $pid)
    sleep 20
    local streams=-
    [ "$1" = with ] && streams=$(pactl list short sink-inputs | wc -l)
    echo "cpu=$(echo "scale=2; 100 * ($(cpu_ticks $pid) - $a) / $tick / 20" | bc)" \
        "mb=$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' /proc/$pid/status)" \
        "threads=$(awk '/^Threads:/ { print $2 }' /proc/$pid/status)" "streams=$streams" >>"$work/$1.menu-$2"
    kill $pid
    wait $pid 2>/dev/null || true
}
game_run() {  # way: the program's own figure over 10 s in game 1, music on
    (cd "$build/bin" && timeout 60 env $(way_env "$1") "$walk" --stay 1 \
        2>/dev/null | sed -n 's/^walk: cpu over 10 s: \([0-9.]*\) %/game=\1/p' >>"$work/$1.game") || true
}
listen_run() {  # onset of the key's effect and the stop of the music, from a timed recording
    "$recorder" speakers.monitor "$work/rec.raw" 40 >"$work/clock" &
    local rec=$!
    sleep 0.5
    # A display of its own, as in the sound server test: on the shared one the key was lost.
    (cd "$build/bin" && timeout 60 \
        "$virtual_display" -s "-screen 0 1280x1024x24" "$walk" --listen >"$work/walk" 2>/dev/null) || true
    wait $rec || true
    # A program from before this walk existed has nothing to listen to.
    grep -q '^walk: key at' "$work/walk" || return 0
    place() { awk -v at="$1" -f "$here/sound/place.awk" "$work/clock"; }  # seconds in
    local key off found start level
    key=$(place "$(sed -n 's/^walk: key at //p' "$work/walk")")
    off=$(place "$(sed -n 's/^walk: music off at //p' "$work/walk")")
    found=$("$check" find "$work/rec.raw" "$build/bin/Geluid/cameraclick.wav" 0 999)
    start=$(sed -n 's/start=\([0-9.]*\).*/\1/p' <<<"$found")
    # The music counts as stopped at the first 5 ms that is 20 dB under the second before.
    level=$("$check" rms "$work/rec.raw" "$(echo "$off - 1" | bc)" "$off" | cut -d= -f2)
    local stop=-1 i at
    for i in $(seq 0 60); do
        at=$(echo "$off + $i * 0.005" | bc)
        if [ "$(echo "$("$check" rms "$work/rec.raw" "$at" "$(echo "$at + 0.005" | bc)" | cut -d= -f2) < $level - 20" | bc)" -eq 1 ]; then
            stop=$((i * 5))
            break
        fi
    done
    # And heard again at the first 5 ms within 20 dB of that level after the second click.
    local on back=-1
    on=$(place "$(sed -n 's/^walk: music on at //p' "$work/walk")")
    for i in $(seq 0 60); do
        at=$(echo "$on + $i * 0.005" | bc)
        if [ "$(echo "$("$check" rms "$work/rec.raw" "$at" "$(echo "$at + 0.005" | bc)" | cut -d= -f2) > $level - 20" | bc)" -eq 1 ]; then
            back=$((i * 5))
            break
        fi
    done
    echo "onset_ms=$(echo "($start - $key) * 1000 / 1" | bc) stop_ms=$stop back_ms=$back $found" >>"$work/listen"
}

for ((i = 0; i < runs; i++)); do
    menu_run without on
    menu_run with on
    menu_run without off
    menu_run with off
    game_run without
    game_run with
    listen_run
done

median() {  # file, key
    grep -o "$2=[0-9.-]*" "$1" 2>/dev/null | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '| figure | no sound device | PulseAudio (null sink) | goal |\n|---|---|---|---|\n'
printf '| CPU at the menu, music on (%% of a core) | %s | %s | ≤ 3 |\n' "$(median "$work/without.menu-on" cpu)" "$(median "$work/with.menu-on" cpu)"
printf '| CPU at the menu, music off (%% of a core) | %s | %s | ≤ 0.5 |\n' "$(median "$work/without.menu-off" cpu)" "$(median "$work/with.menu-off" cpu)"
printf '| threads at the menu, music on | %s | %s | |\n' "$(median "$work/without.menu-on" threads)" "$(median "$work/with.menu-on" threads)"
printf '| threads at the menu, music off | %s | %s | ≤ 5 |\n' "$(median "$work/without.menu-off" threads)" "$(median "$work/with.menu-off" threads)"
printf '| streams on the server at the menu, music on / off | | %s / %s | – / 0 |\n' "$(median "$work/with.menu-on" streams)" "$(median "$work/with.menu-off" streams)"
printf '| CPU in game 1, music on (%% of a core) | %s | %s | ≤ 3 |\n' "$(median "$work/without.game" game)" "$(median "$work/with.game" game)"
printf '| peak memory at the menu (MB) | %s | %s | ≤ 55 |\n' "$(median "$work/without.menu-on" mb)" "$(median "$work/with.menu-on" mb)"
printf '| key → effect heard, device reopened (ms) | | %s | ≤ 60 |\n' "$(median "$work/listen" onset_ms)"
printf '| "Muziek aan / uit" → music 20 dB down (ms) | | %s | ≤ 100 |\n' "$(median "$work/listen" stop_ms)"
printf '| "Muziek aan / uit" again → music back (ms) | | %s | ≤ 100 |\n' "$(median "$work/listen" back_ms)"
echo "($runs runs each way, medians; CPU at the menu, run by run:" \
    "$(for f in with.menu-on with.menu-off; do echo "$f" $(grep -o 'cpu=[0-9.]*' "$work/$f" | cut -d= -f2); done | paste -sd ';');" \
    "the effect as found in each recording:)"
cat "$work/listen" 2>/dev/null || echo "(none)"
