#!/usr/bin/env bash
# Runs xvfb-run with the arguments given on a display of its own. xvfb-run -a takes the first
# display number without a lock file, so two tests started together, or one started while the
# last one's display is still going down, could meet on the same number: the search starts at a
# random number instead.
exec xvfb-run -a -n "$((100 + RANDOM % 900))" "$@"
