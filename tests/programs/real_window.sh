#!/usr/bin/env bash
# Starts the real app under an X server and works it with the mouse and the keyboard: it must sign a guest up
# over a real socket, let the tutorial be closed, and end by its exit question.
set -euo pipefail
rovido=$1
data=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$data"' EXIT

"$rovido" --data-dir "$data" --locale en --screen 320x568 &
app=$!

source "$(dirname "$0")/window_steps.sh"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
allow_location() {
  for y in 340 360 380; do click 265 $y; done  # wherever the dialog's text has pushed its buttons
  grep -qs 'ACCESS_COARSE_LOCATION=1' "$data/phone.ini"
}
close_tutorial() { click 25 45 && grep -qs visited_home "$data/documents/app_setting_data.json"; }
# The second Esc is for when the last click came early and opened a screen.
confirm_exit() {
  kill -0 "$app" 2>/dev/null || return 0
  xdotool key Escape sleep 0.7 key Escape sleep 0.7
  click 202 345 2>/dev/null
  return 1
}

await find_window
xdotool windowfocus "$window"
await has_token
await allow_location
await close_tutorial
await confirm_exit
wait "$app"

[[ $(stat -c %a "$data/documents") == 700 && $(stat -c %a "$data/documents/user_data.json") == 600 ]]
