#!/usr/bin/env bash
# The sample server's command line: its ports, and the chat relay beside its HTTP.
set -euo pipefail
server=$1

status_of() { local status=0; timeout 10 "$server" "$@" >/dev/null 2>&1 || status=$?; echo $status; }

"$server" --help | grep -q -- '--chat-port N .*default: 1337; 0: a free one'
[[ $(status_of --chat-port 65536) == 2 ]]
[[ $(status_of --chat-port x) == 2 ]]

coproc running { exec "$server" --chat-port 0; }
trap 'kill $running_PID 2>/dev/null || true' EXIT
read -r -t 10 http <&"${running[0]}"
read -r -t 10 chat <&"${running[0]}"
[[ $http =~ ^Listening\ on\ http://127\.0\.0\.1:[0-9]+\;\  ]]
[[ $chat =~ ^Chat\ relay\ on\ 127\.0\.0\.1:([0-9]+)$ ]]
port=${BASH_REMATCH[1]}
[[ $port != 0 && $port != 1337 ]]

# A record comes back to its sender with the time added and every underscore escaped.
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf '%s' '__SUBSCRIBE__moon-gate__ENDSUBSCRIBE____JSON__START__{"message":"a_b"}__JSON__END__' >&3
echo=
while [[ $echo != *__JSON__END__ ]] && IFS= read -r -n 1 -t 10 byte <&3; do echo+=$byte; done
exec 3<&-
pattern='^__JSON__START__\{"message":"a\\u005fb","reg\\u005fdate":"[0-9]{4}-[0-9]{2}-[0-9]{2}",.*"reg\\u005ftime":"[0-9]{2}:[0-9]{2}"\}__JSON__END__$'
[[ $echo =~ $pattern ]]

# A port that is taken ends a second server at once.
[[ $(status_of --chat-port "$port") == 1 ]]
