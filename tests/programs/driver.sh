#!/usr/bin/env bash
# The driver's command line: what it prints, and its exit statuses.
set -euo pipefail
drive=$1
sample_server=$2

status_of() { local status=0; printf '%b' "$1" | "$drive" --locale en "${@:2}" >/dev/null 2>&1 || status=$?; echo $status; }

walk=$(printf 'settle\nback\nsettle\ntap btn_travel_a.png\nsettle\ntree\nrequests\n' | "$drive" --locale en)
grep -qx scenes.sc_course <<<"$walk"
grep -q '^getCourseList .*tokken=<hidden>' <<<"$walk"

[[ $(status_of 'settle\nback\nsettle\nback\ntap OK\ntap nothing that is there\n') == 0 ]]  # the app has ended
[[ $(status_of 'tap nothing that is there\n') == 1 ]]
[[ $(status_of 'fly\n') == 1 ]]
[[ $(status_of 'position 37.57,126.98\nposition 126.98,37.57\n') == 1 ]]
[[ $(status_of '' --phone nokia) == 2 ]]

# What follows "type " is typed as it stands.
typed=$(printf 'settle\nback\nsettle\ntap btn_search_a.png\nsettle\ntap 160,35\ntype  hanok \ntree\n' | "$drive" --locale en)
grep -q '^  field " hanok " ' <<<"$typed"
"$drive" --help | grep -q '^  type .*leading and trailing spaces included'

[[ $(status_of 'settle\nback\nsettle\nopen scenes.sc_info_detail {"title": "Hours"}\nsettle\ntap Hours\n') == 0 ]]

[[ $(status_of '' --date 2026-02-30) == 2 ]]
[[ $(status_of 'settle\n' --date 2030-01-01) == 0 ]]

# A room on the chat relay of a server of one's own, named in the settings.
coproc serving { exec "$sample_server" --chat-port 0; }
config=$(mktemp)
trap 'kill $serving_PID 2>/dev/null || true; rm -f "$config"' EXIT
read -r -t 10 http <&"${serving[0]}"
read -r -t 10 chat <&"${serving[0]}"
[[ $http =~ ^Listening\ on\ (http://127\.0\.0\.1:[0-9]+) ]]
origin=${BASH_REMATCH[1]}
[[ $chat =~ :([0-9]+)$ ]]
relay=${BASH_REMATCH[1]}
printf '{"chatRelayHost": "127.0.0.1", "chatRelayPort": %s}' "$relay" >"$config"
room='{"content_id": "moon-gate-house", "live_chat_info": {"channel_info": {"id": "moon-gate-live"}}}'
heard=$(printf '%s\n' settle back settle "open scenes.sc_livechat $room" settle requests |
  "$drive" --locale en --server "$origin" --config "$config")
grep -q "^socket 127\.0\.0\.1:$relay \"__SUBSCRIBE__moon-gate-live__ENDSUBSCRIBE____JSON__START__{" <<<"$heard"
