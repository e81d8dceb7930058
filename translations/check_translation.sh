#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of a committed .ts file and
# fails when a text of the sources is missing from it or unfinished, or when
# the file keeps a text the sources no longer have. lupdate reads the
# sources as update_translations has it read them: the copy CONTEXTS_SCRIPT
# writes, with each file's context spelled out at its calls.
#   check_translation.sh LUPDATE CMAKE CONTEXTS_SCRIPT TS_FILE SOURCES [lupdate options...]
set -euo pipefail
lupdate=$1 cmake=$2 contexts=$3 committed=$4 sources=$5
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -DSOURCES="$sources" -DOUT="$work/sources" -P "$contexts"
sources=$work/sources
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
