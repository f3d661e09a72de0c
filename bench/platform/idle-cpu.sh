#!/usr/bin/env bash
# Idle CPU of the real program under Xvfb (Mesa's software renderer): the share of one
# core it uses over 20 s at home (the daily reward taken) and at the table while the
# person is to play, from /proc/PID/stat. Pictures of both moments go to OUT.
#   bench/platform/idle-cpu.sh [BINARY] [OUT]     (run it under xvfb-run, see below)
#   xvfb-run -a -s '-screen 0 1280x800x24' bench/platform/idle-cpu.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="${1:-$root/build/release/game/vesko}"
out="${2:-$(mktemp -d)}"
seconds="${IDLE_SECONDS:-20}"
mkdir -p "$out"
export VESKO_DATA_DIR="$(mktemp -d)" SDL_AUDIODRIVER=dummy
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$VESKO_DATA_DIR"' EXIT
"$bin" --lang en >"$out/log.txt" 2>&1 &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
measure() {  # name
  local a b
  a=$(ticks)
  sleep "$seconds"
  b=$(ticks)
  awk -v d=$((b - a)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v n="$1" \
    'BEGIN { printf "%s: %.3f of one core (%d ticks in %d s)\n", n, d / hz / s, d, s }'
}
# The window's place on the screen: clicks are in window points (960 x 640).
sleep 6
win=$(xdotool search --sync --name '^Vesko$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
click 360 502  # the daily reward's "take it"
sleep 2
click 811 97  # and its close button
sleep 3
import -window root "$out/home.png" 2>/dev/null || true
measure home
click 480 388  # play now
sleep 2
click 660 490  # the stake dialog's play
sleep "${DEAL_SECONDS:-15}"
import -window root "$out/table.png" 2>/dev/null || true
measure table
echo "pictures and log: $out"
