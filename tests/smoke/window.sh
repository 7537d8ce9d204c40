#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, clicks into it, then ends it with
# SIGTERM: it must still be running after the click and leave cleanly.
set -eu
game=$1
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
unset SDL_VIDEODRIVER

"$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared"; cat "$work/game.log"; exit 1; }
xdotool mousemove --window "$window" 270 480 click 1
sleep 1
kill -0 "$pid" || { echo "the game ended after a click"; cat "$work/game.log"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the game left with $status on SIGTERM"; cat "$work/game.log"; exit 1; }
! grep -q '^error:' "$work/game.log" || { echo "the game logged errors"; cat "$work/game.log"; exit 1; }
echo "window opened, took a click and closed on SIGTERM"
