#!/usr/bin/env bash
# Runs the built program under a real window manager (openbox) on a virtual display: the menu
# asks for a plain title bar, refuses Alt+F4, and comes back when it is minimised; it carries the
# program's icon and the X11 class its desktop entry names, so a dock groups it with the launcher.
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
program="$1"
entry="$(cd "$(dirname "$0")/../../packaging" && pwd)/example.velmo.Raadwoord.desktop"
cd "$(dirname "$program")"
for tool in openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
export SDL_AUDIODRIVER=dummy

inside() {
    openbox >/dev/null 2>&1 &
    local wm=$!
    "$program" >/dev/null 2>&1 &
    local pid=$!
    trap 'kill -9 $pid $wm 2>/dev/null' RETURN
    local fail=0 i window=""
    for i in $(seq 150); do
        window=$(xdotool search --name '^   RAADWOORD$' 2>/dev/null | head -1)
        [ -n "$window" ] && xwininfo -id "$window" | grep -q IsViewable && break
        sleep 0.2
    done
    [ -n "$window" ] || { echo "FAIL: no menu"; return 1; }
    sleep 0.5  # let the window manager finish framing it

    # Motif hints: flags, functions, decorations. Move and resize only: no minimise (8),
    # maximise (16) or close (32), and not "all functions" (1).
    read -r flags functions _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
    if (( (flags & 1) == 0 || (functions & (1 | 8 | 16 | 32)) != 0 )); then
        echo "FAIL: window hints ask for buttons: flags $flags functions $functions"
        fail=1
    fi

    # WM_CLASS(STRING) = "raadwoord", "Raadwoord": the class is the entry's StartupWMClass.
    local class wanted
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
    if [ -z "$wanted" ] || [ "$class" != "$wanted" ]; then
        echo "FAIL: the window's class '$class' is not the desktop entry's '$wanted'"
        fail=1
    fi
    xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' ||
        { echo "FAIL: the menu has no icon"; fail=1; }

    viewable() { xwininfo -id "$window" | grep -q IsViewable; }
    full_size() {
        local width
        width=$(xwininfo -id "$window" | sed -n 's/ *Width: //p')
        [ "$width" -eq 1024 ]
    }

    xdotool key --window "$window" alt+F4
    sleep 0.5
    viewable || { echo "FAIL: Alt+F4 closed the menu"; fail=1; }

    xdotool windowminimize "$window"
    for i in $(seq 50); do viewable && full_size && break; sleep 0.1; done
    if viewable && full_size; then
        echo "minimised menu came back"
    else
        echo "FAIL: the minimised menu stays away"
        fail=1
    fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: program ended"; fail=1; }
    return "$fail"
}
# The script runs itself again inside the virtual display.
if [ "${2:-}" = "--inside" ]; then
    inside
    exit $?
fi
timeout 90 "$virtual_display" -s "-screen 0 1024x768x24" bash "$0" "$program" --inside
