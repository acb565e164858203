#!/usr/bin/env bash
# The real program on Weston, Qt's wayland platform: the splash in the middle of the screen, every
# screen full screen (a Wayland compositor never tells a program that a window was minimised, so
# a minimised screen could not come back), the name question, a message box, the farewell and
# the program's own clean end, every window with the program's icon. The program's walk
# (raadwoord_walk --desktop) goes through it from inside and reports what it sees.
# Usage: wayland_walk.sh WALK
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
walk="$1"
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in weston xvfb-run; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# Runs inside the virtual display: Weston first, then the program on it.
inside() {
    export XDG_RUNTIME_DIR="$work"
    weston --backend=x11-backend.so --use-pixman --socket=wayland-walk --idle-time=0 \
        --width=1280 --height=1024 --no-config >"$work/weston.log" 2>&1 &
    local weston=$!
    for _ in $(seq 100); do
        [ -S "$work/wayland-walk" ] && break
        kill -0 "$weston" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -S "$work/wayland-walk" ]; then
        tail -5 "$work/weston.log"
        return 77
    fi
    sleep 1  # the shell's panel and background
    WAYLAND_DISPLAY=wayland-walk QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy \
        timeout 120 "$walk" --desktop >"$work/walk.log" 2>"$work/walk.err"
    local code=$?
    kill "$weston" 2>/dev/null
    wait "$weston" 2>/dev/null
    return "$code"
}
# The script runs itself again inside the virtual display, in the same private folder.
if [ "${2:-}" = "--inside" ]; then
    work="$3"
    inside
    exit $?
fi

work="$(mktemp -d)"
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
"$virtual_display" -s "-screen 0 1280x1024x24" "$0" "$walk" --inside "$work"
code=$?
cat "$work/walk.log"
[ "$code" -eq 77 ] && skip "Weston could not start"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
expect() {  # pattern, what it means
    grep -qx "walk: $1" "$work/walk.log" || fail "$2"
}
[ "$code" -eq 0 ] || { fail "the program ended with exit code $code"; tail -20 "$work/walk.err"; }
expect "platform wayland.*" "not on the wayland platform"
expect "desktop entry example\.velmo\.Raadwoord" "the program does not name its desktop entry"
expect "splash shown: .*, icon set" "the splash did not show with the icon"
off=$(sed -n 's/^walk: splash off centre by //p' "$work/walk.log")
dx=${off%,*} dy=${off#*,}
[ -n "$off" ] && [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
    fail "the splash is not in the middle of the screen (off by ${off:-?})"
expect "menu shown: full screen, icon set" "the menu is not full screen with the icon"
expect "name question: WELKOM BIJ RAADWOORD 6" "no name question"
expect "game shown: full screen, icon set" "game 6 is not full screen with the icon"
expect "player Sam" "the name typed did not arrive"
expect "message box: DE PUNTENVERDELING OP HET SCOREBORD\." "no message box"
expect "back in menu" "did not come back to the menu"
expect "farewell shown: full screen, icon set" "no farewell"
[ "$failed" -eq 0 ] && echo "wayland walk passed"
exit "$failed"
