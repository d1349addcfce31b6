#!/usr/bin/env bash
# The picture renderer: a sound row gives its picture, and a wrong one a line that names the file and the row.
set -euo pipefail
render=$1
art=$(mktemp -d)
trap 'rm -rf "$art"' EXIT
cd "$art"
echo '{"colors": {"ink": "#323232"}, "styles": {}}' >styles.json

refuses() {  # the line expected, then the renderer's arguments
  local said status=0
  said=$("$render" "${@:2}" 2>&1) || status=$?
  [[ $status == 1 && $said == "$1" ]] || { echo "Expected: $1"$'\n'"Got status $status: $said" >&2; exit 1; }
}
refuses_rows() { echo "[$2]" >bad.json && refuses "bad.json: error: $1" bad.json out; }

dot='"path": "dot.png", "size": [8, 8]'
echo "[{$dot, \"fill\": \"ink\"}]" >a.json
"$render" a.json out
[[ -s out/images/GLOBAL/dot.png ]]

refuses_rows 'dot.png: missing key "size"' '{"path": "dot.png"}'
refuses_rows 'dot.png: unknown key "colour"' "{$dot, \"colour\": \"ink\"}"
refuses_rows 'dot.png: unknown colour "mauve"' "{$dot, \"fill\": \"mauve\"}"
refuses_rows 'dot.png: unknown style "chip"' "{$dot, \"style\": \"chip\"}"
refuses_rows 'dot.png: wrong kind of value for "bold"' "{$dot, \"bold\": \"very\"}"
refuses_rows 'dot.png: missing key "JP"' "{$dot, \"words\": {\"KR\": \"점\", \"US\": \"Dot\"}}"
refuses_rows 'dot.png: words on a picture for every language "Dot"' "{$dot, \"layers\": [{\"words\": \"Dot\"}]}"
refuses_rows 'dot.png: words on a picture for every language "D-day"' "{$dot, \"words\": \"D-day\"}"
refuses_rows 'dot.png: second row for "images/GLOBAL/dot.png"' "{$dot}, {$dot}"

# The texts that the app shows alike in every language may stand on a picture for all of them.
echo "[{$dot, \"words\": \"GPS Off\"}, {\"path\": \"day.png\", \"size\": [8, 8], \"words\": \"D-12\"},
       {\"path\": \"own.png\", \"size\": [8, 8], \"localized\": true, \"words\": \"Dot\"}]" >fixed.json
"$render" fixed.json out
[[ -s out/images/GLOBAL/day.png && -s out/images/JP/own.png ]]

echo "[{$dot, \"localized\": true}]" >b.json
"$render" --check a.json b.json
cp a.json c.json
refuses 'c.json: error: images/GLOBAL/dot.png: already defined in a.json' --check a.json b.json c.json
