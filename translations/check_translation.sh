#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of a committed .ts file and
# fails when a text of the sources is missing from it or unfinished, or when
# the file keeps a text the sources no longer have.
#   check_translation.sh LUPDATE TS_FILE SOURCES [lupdate options...]
set -euo pipefail
lupdate=$1 committed=$2 sources=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/$(basename "$committed")
cp "$committed" "$copy"
"$lupdate" -silent "$@" "$sources" -ts "$copy" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
# Each problem with its context and Czech source text.
problems=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        t = message.find('translation')
        kind = t.get('type') if t is not None else None
        if kind in ('unfinished', 'obsolete', 'vanished'):
            what = 'missing or unfinished' if kind == 'unfinished' else 'no longer in the sources'
            print(f"{what}: [{name}] {message.findtext('source')!r}")
PY
)
if [[ -n $problems ]]; then
  echo "$(basename "$committed"):"
  echo "$problems"
  echo "Run: cmake --build BUILD --target update_translations, then translate in translations/$(basename "$committed")."
  exit 1
fi
echo "$(basename "$committed"): every text translated"
