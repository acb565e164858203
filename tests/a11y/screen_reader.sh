#!/usr/bin/env bash
# Runs screen_reader.py against the built program on a private session bus (with its
# accessibility bus) and a virtual display. Skips (77) only when no bus can be started.
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# Debian's own Python: another python3 earlier on the PATH may lack the bindings.
python=/usr/bin/python3
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi missing"; exit 77; }
exec timeout 150 dbus-run-session -- "$virtual_display" -s "-screen 0 1280x800x24" \
    "$python" "$here/screen_reader.py" "$program"
