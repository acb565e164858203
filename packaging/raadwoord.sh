#!/bin/sh
# Starts Raadwoord in the player's own data folder. The program reads its word lists,
# pictures and sounds beside itself, but keeps its score files, and looks for its tunes,
# in the current directory: each user gets a folder of their own for those.
set -eu

launcher=$(readlink -f -- "$0")
program_dir=$(readlink -f -- "$(dirname -- "$launcher")/../lib/raadwoord")

# XDG: an unset, empty or relative XDG_DATA_HOME means ~/.local/share.
data_home=${XDG_DATA_HOME:-}
case $data_home in
/*) ;;
*) data_home=$HOME/.local/share ;;
esac
user_dir=$data_home/raadwoord
mkdir -p -- "$user_dir"

# The supplied tables, only where the player has none yet: a record is never overwritten.
for supplied in "$program_dir"/*.sco; do
    [ -f "$supplied" ] || continue
    own=$user_dir/$(basename -- "$supplied")
    if [ ! -e "$own" ] && [ ! -L "$own" ]; then
        cp -- "$supplied" "$own"
        chmod u+w -- "$own"
    fi
done

# The tunes: a link to the installed ones, renewed when the program has moved. A folder
# the player made there is theirs and is left alone.
tunes=$user_dir/Geluid
if [ -L "$tunes" ]; then
    [ "$(readlink -- "$tunes")" = "$program_dir/Geluid" ] || ln -sfn -- "$program_dir/Geluid" "$tunes"
elif [ ! -e "$tunes" ]; then
    ln -s -- "$program_dir/Geluid" "$tunes"
fi

cd -- "$user_dir"
exec "$program_dir/raadwoord" "$@"
