# Sourced by the sound server tests: a private PulseAudio server with a null sink "speakers"
# (with rewinds, as a desktop's sink: without them an effect's first moments came out mangled).
# Everything of the server and its clients stays in a private folder, $work: socket, cookie,
# state, and the program's own settings. Taken down, with the recorder ($rec) and the watcher
# ($watch) when they run, when the test exits. Skips (exit 77) when no server can be started.
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    failed=1
}
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
for tool in pulseaudio pactl xvfb-run bc; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work="$(mktemp -d)"
chmod 700 "$work"
pa="" rec="" watch=""
cleanup() {
    [ -n "$watch" ] && kill "$watch" 2>/dev/null
    [ -n "$rec" ] && kill "$rec" 2>/dev/null
    [ -n "$pa" ] && kill "$pa" 2>/dev/null && wait "$pa" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work" PULSE_RUNTIME_PATH="$work/pulse" HOME="$work"
unset PULSE_SERVER PULSE_SINK SDL_AUDIODRIVER XDG_CONFIG_HOME
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    -L "module-null-sink sink_name=speakers" -L module-native-protocol-unix >"$work/server.log" 2>&1 &
pa=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$pa" 2>/dev/null || break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    tail -5 "$work/server.log"
    skip "no PulseAudio server could be started"
fi

# Records the sink for at most $1 seconds in reads of $2 ms (50 unless given) into rec.raw, the
# realtime clock of every read into clock, and returns once the recording runs; stop_recording
# ends it.
start_recording() {
    rm -f "$work/rec.raw" "$work/clock"
    "$recorder" speakers.monitor "$work/rec.raw" "$1" "${2:-50}" >"$work/clock" \
        2>"$work/recorder.log" &
    rec=$!
    for _ in $(seq 100); do
        [ "$(wc -l <"$work/clock")" -gt 10 ] && break
        kill -0 "$rec" 2>/dev/null || break
        sleep 0.1
    done
}

stop_recording() {
    kill -INT "$rec"
    wait "$rec"
    rec=""
    [ -s "$work/clock" ] || { cat "$work/recorder.log"; skip "nothing could be recorded"; }
}
