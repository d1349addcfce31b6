# What the tests of the real app in a window share. Sourced after `data` names the app's data folder.

# Repeats a command until it succeeds, for two minutes at most.
await() {
  local deadline=$((SECONDS + 120))
  while ((SECONDS < deadline)); do
    if "$@"; then return; fi
    sleep 0.2
  done
  echo "Gave up waiting for: $*" >&2
  exit 1
}

has_token() { grep -qs '"access_token":"[^"]' "$data/documents/user_data.json"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Rovido$'); }
