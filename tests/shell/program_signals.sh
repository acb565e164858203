#!/usr/bin/env bash
# Starts the built program under a virtual display with SDL's dummy sound driver, waits for
# the main menu, sends SIGTERM (as a logout or `kill` does) and checks that the program ends.
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
program="$1"
cd "$(dirname "$program")"
export SDL_AUDIODRIVER=dummy

inside() {
    "$program" >/dev/null 2>&1 &
    local pid=$!
    local i
    for i in $(seq 150); do
        xwininfo -root -tree 2>/dev/null | grep -q '"   RAADWOORD"' && break
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: program ended before the menu"; return 1; }
        sleep 0.2
    done
    xwininfo -root -tree | grep -q '"   RAADWOORD"' || { echo "FAIL: no menu"; kill -9 "$pid"; return 1; }
    kill -TERM "$pid"
    for i in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { echo "program ended on SIGTERM"; return 0; }
        sleep 0.1
    done
    echo "FAIL: still running after SIGTERM"
    kill -9 "$pid"
    return 1
}
# The script runs itself again inside the virtual display.
if [ "${2:-}" = "--inside" ]; then
    inside
    exit $?
fi
timeout 90 "$virtual_display" -s "-screen 0 1024x768x24" bash "$0" "$program" --inside
