#!/usr/bin/env bash
# Installs the built program into a temporary prefix and starts the installed command from
# another folder, with a home of its own, under a virtual display: the menu must appear,
# the player's files must land in their data folder and nothing beside the program. Then the
# program's walk (raadwoord_walk, never installed) plays game 1 from the installed folders.
# Usage: install_test.sh BUILD_DIR WALK
set -u
virtual_display="$(cd "$(dirname "$0")/../support" && pwd)/virtual_display.sh"
if [ "${1:-}" = "--inside" ]; then
    # Inside the virtual display: start the command, wait for the menu, end it as a logout does.
    shift
    "$@" &
    pid=$!
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name '^   RAADWOORD$' >/dev/null 2>&1 && break
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before the menu"; exit 1; }
        sleep 0.2
    done
    shown=0
    xdotool search --onlyvisible --name '^   RAADWOORD$' >/dev/null 2>&1 && shown=1
    kill -TERM "$pid"
    wait "$pid"
    [ "$shown" -eq 1 ] && echo "menu shown"
    exit 0
fi
build_dir="$1"
walk="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null || fail "cmake --install"
program_dir="$prefix/lib/raadwoord"
for path in bin/raadwoord bin/raadwoord-woorden lib/raadwoord/raadwoord lib/raadwoord/Data/G1woord1.dat \
    lib/raadwoord/Beeld lib/raadwoord/Beeld2 lib/raadwoord/Geluid \
    share/applications/example.velmo.Raadwoord.desktop \
    share/applications/example.velmo.Raadwoord.Woorden.desktop \
    share/metainfo/example.velmo.Raadwoord.metainfo.xml \
    share/icons/hicolor/48x48/apps/example.velmo.Raadwoord.png \
    share/icons/hicolor/256x256/apps/example.velmo.Raadwoord.png; do
    [ -e "$prefix/$path" ] || fail "not installed: $path"
done
[ -z "$(find "$program_dir" -maxdepth 1 -name 'Raadwoord1.sco')" ] ||
    fail "game 1's record is the player's own and must not be supplied"

for entry in example.velmo.Raadwoord example.velmo.Raadwoord.Woorden; do
    desktop-file-validate "$prefix/share/applications/$entry.desktop" || fail "desktop entry $entry"
done
appstreamcli validate --no-net "$prefix/share/metainfo/example.velmo.Raadwoord.metainfo.xml" ||
    fail "metainfo"

# A score file the player already has is never replaced by the supplied one.
home="$work/home"
data="$home/.local/share/raadwoord"
mkdir -p "$data" "$work/elsewhere"
supplied=("$program_dir"/*.sco)
own_table=""
if [ -e "${supplied[0]}" ]; then
    own_table="$data/$(basename "${supplied[-1]}")"
    printf 'own\r\n' >"$own_table"
fi
before="$(cd "$program_dir" && find . -printf '%p %s\n' | sort)"

# A clean environment, but for how a checked build's sanitizers were asked to behave.
sanitizers=()
for name in ASAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || sanitizers+=("$name=${!name}")
done

start_installed() {  # extra environment assignments...
    (cd "$work/elsewhere" &&
        env -i PATH="$PATH" HOME="$home" "${sanitizers[@]}" "$@" SDL_AUDIODRIVER=dummy \
            timeout 60 "$virtual_display" -s "-screen 0 1280x800x24" \
            bash "$0" --inside "$prefix/bin/raadwoord" 2>&1)
}
out="$(start_installed)"
echo "$out"
grep -q '^menu shown$' <<<"$out" || fail "the menu did not appear"

[ -L "$data/Geluid" ] || fail "no link to the tunes in the data folder"
[ "$(readlink -f "$data/Geluid")" = "$(readlink -f "$program_dir/Geluid")" ] ||
    fail "the tunes link points elsewhere"
for table in "${supplied[@]}"; do
    [ -e "$table" ] || continue
    [ -f "$data/$(basename "$table")" ] || fail "supplied $(basename "$table") not copied"
done
[ -z "$own_table" ] || [ "$(cat "$own_table")" = $'own\r' ] || fail "the player's table was replaced"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "files written in the starting folder"
after="$(cd "$program_dir" && find . -printf '%p %s\n' | sort)"
[ "$before" = "$after" ] || fail "the program folder changed"

# The walk plays game 1 from the installed folders, in the player's folder as the command does.
walked="$(cd "$data" && env -i PATH="$PATH" HOME="$home" "${sanitizers[@]}" SDL_AUDIODRIVER=dummy \
    timeout 60 "$virtual_display" -s "-screen 0 1280x800x24" "$walk" --program-folder "$program_dir" 2>&1)"
code=$?
echo "$walked"
[ "$code" -eq 0 ] || fail "the walk ended with exit code $code"
grep -q '^walk: game opened:   RAADWOORD 1$' <<<"$walked" || fail "game 1 did not open"
grep -q '^walk: farewell shown$' <<<"$walked" || fail "the walk did not end at the farewell"

# XDG_DATA_HOME is honoured.
xdg="$work/xdg"
start_installed XDG_DATA_HOME="$xdg" >/dev/null || fail "second start"
[ -L "$xdg/raadwoord/Geluid" ] || fail "XDG_DATA_HOME not used"
# The installed editor checks the player's own lists in their data folder.
mkdir -p "$xdg/raadwoord/Data"
printf 'tractor\r\nkat\r\n' >"$xdg/raadwoord/Data/G1woord1.dat"
check="$(cd "$work/elsewhere" && env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$xdg" \
    "${sanitizers[@]}" "$prefix/bin/raadwoord-woorden" --controleer)"
[ $? -eq 1 ] || fail "the editor's check did not find the problem"
[ "$check" = "$xdg/raadwoord/Data/G1woord1.dat:2: 7 letters nodig (dit woord heeft er 3)" ] ||
    fail "the editor's check said: $check"
echo "install test passed"
