#!/usr/bin/env bash
# Start-up benchmark: starts the built program under Xvfb several times, alternating with a
# Qt window that does nothing (the floor), and prints the medians of what a person sees:
# first pixels, peak memory and threads at the menu, idle CPU at the menu with music on,
# and memory after 20 and 60 visits of game 1. Builds nothing but the probe; not a test.
# Usage: bench/startup.sh [build folder] [runs]
# Needs xvfb, libx11-dev, libxdamage-dev and libxtst-dev, and the probe's source beside the
# repository (../shared/tools/xprobe) or in XPROBE_SRC.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-5}"
probe_src="$here/../../shared/tools/xprobe/xprobe.c"
[ -f "$probe_src" ] || probe_src="${XPROBE_SRC:-}"
probe="$build/xprobe"
if [ ! -x "$probe" ]; then
    [ -f "$probe_src" ] || { echo "xprobe.c not found: set XPROBE_SRC" >&2; exit 2; }
    gcc -O2 -o "$probe" "$probe_src" -lX11 -lXdamage -lXtst
fi
program="$build/bin/raadwoord"
walk="$build/tests/raadwoord_walk"
floor="$build/bench/bench_floor"
[ -x "$program" ] && [ -x "$walk" ] && [ -x "$floor" ] ||
    { echo "build the program, raadwoord_walk and bench_floor first" >&2; exit 2; }

work="$(mktemp -d)"
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=:77

probe_run() {  # name, command...: one line of key=value figures appended to $work/<name>
    local name="$1"
    shift
    (cd "$build/bin" && "$probe" -X "$xvfb" -s 5000 -i 10000 -o "$work/$name.log" -- "$@") \
        >>"$work/$name" || true
}
visits_run() {  # memory after N visits of game 1, through the program's walk
    (cd "$build/bin" && timeout 300 "$walk" --visits 60 2>/dev/null |
        grep '^walk: rss ' >>"$work/visits") || true
}

for ((i = 0; i < runs; i++)); do
    probe_run floor "$floor"
    probe_run program "$program"
done
visits_run

median() {  # file, key
    grep -o "$2=[0-9.-]*" "$1" | cut -d= -f2 | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
visit_mb() { grep "after $1 visits" "$work/visits" 2>/dev/null | grep -o '[0-9.]* MB' | head -1 || true; }

printf '| figure | Raadwoord | a Qt window that does nothing | goal |\n|---|---|---|---|\n'
printf '| start → first pixels (ms) | %s | %s | ≤ 150 |\n' "$(median "$work/program" paint_ms)" "$(median "$work/floor" paint_ms)"
printf '| peak memory at the menu, music on (MB) | %s | %s | ≤ 50 |\n' "$(median "$work/program" hwm_mb)" "$(median "$work/floor" hwm_mb)"
printf '| threads | %s | %s | ≤ 6 |\n' "$(median "$work/program" threads)" "$(median "$work/floor" threads)"
printf '| CPU at the menu, music on, no sound device (%% of a core) | %s | %s | ≤ 0.5 |\n' "$(median "$work/program" idle_cpu_pct)" "$(median "$work/floor" idle_cpu_pct)"
printf '| memory after 20 / 60 visits of game 1 | %s / %s | | ≤ 55 MB, flat |\n' "$(visit_mb 20)" "$(visit_mb 60)"
echo "($runs alternating runs each, medians; raw lines in the probe's key=value form:)"
cat "$work/program"
