# Places a moment on the realtime clock in a recording made by monitor_clock: reads its lines
# (<ns since the epoch> <frames so far>) and prints the moment as seconds into the recording,
# or -1 when no read came in the second before it.
# Usage: awk -v at=<ms since the epoch> -f place.awk CLOCK_LINES
# Each read bounds from above when the recording's first sample was mixed; the tightest bound
# among the reads just before the moment places it best (see monitor_clock.c).
$1 <= at * 1e6 && $1 >= at * 1e6 - 1e9 {
    start = $1 - $2 * 1e9 / 44100
    if (!n++ || start < best) best = start
}
END {
    if (n) printf "%.4f\n", (at * 1e6 - best) / 1e9
    else print -1
}
