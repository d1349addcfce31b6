#!/usr/bin/env bash
# Starts the real app under an X server once for each signal by which it is asked to stop, and once more,
# opens a web page through the Device menu, and sends the signal: the app must end by its normal road, and
# the page's program and the browser engine's programs with it.
set -euo pipefail
rovido=$1
data=$(mktemp -d)
trap 'kill -9 $app 2>/dev/null || true; rm -rf "$data"' EXIT

source "$(dirname "$0")/window_steps.sh"

descendants() { local child; for child in $(pgrep -P "$1"); do echo "$child"; descendants "$child"; done; }
# The program and the two of the engine that a page brings.
page_programs() { programs=($(descendants "$app")); ((${#programs[@]} >= 3)); }
# Device ▸ Deliver a push message ▸ An article, which the phone opens in its web view.
open_article() {
  page_programs && return
  xdotool windowfocus "$window" key --delay 300 Escape alt+d p Down Down Down Return
  sleep 5
  page_programs
}
ended() { ! kill -0 "$app" 2>/dev/null; }
none_left() { for program in "${programs[@]}"; do kill -0 "$program" 2>/dev/null && return 1; done; return 0; }

# Ended by SIGKILL, the app has no say: the page's program is asked to stop as its parent goes.
for signal in TERM INT HUP KILL; do
  "$rovido" --data-dir "$data" --locale en --screen 320x568 &
  app=$!
  await find_window
  await has_token
  await open_article
  kill -s "$signal" "$app"
  await ended
  status=0
  wait "$app" || status=$?
  expected=$([[ $signal == KILL ]] && echo 137 || echo 0)
  [[ $status == "$expected" ]] || { echo "SIG$signal: the app ended with status $status" >&2; exit 1; }
  await none_left
done
