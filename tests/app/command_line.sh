#!/usr/bin/env bash
# The command line of one program, with no display at all: answers and
# mistakes must come before any window system is touched.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
# The answers in English unless a case says --lang cs.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_GB.UTF-8
name=$(basename "$program")
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

failed=0
# arguments | exit status | what standard output holds | what standard error holds
cases=(
  "--version|0|^$name $version\$|^\$"
  "-v|0|^$name $version\$|^\$"
  "--help|0|Usage: $name \\[options\\].*--version.*--script <FILE>.*--screenshot <FILE>|^\$"
  "-h|0|Usage: $name|^\$"
  "--bogus|2|^\$|^$name: Unknown option '--bogus'\\. Try '$name --help'\\.\$"
  "-x|2|^\$|^$name: Unknown option '-x'\\. Try '$name --help'\\.\$"
  "--bogus=1|2|^\$|^$name: Unknown option '--bogus'\\. Try"
  "--screenshot -x --x -y|2|^\$|^$name: Unknown options '--x', '-y'\\. Try"
  "--script|2|^\$|^$name: Missing value after '--script'\\."
  "--screenshot|2|^\$|^$name: Missing value after '--screenshot'\\."
  "--script=|2|^\$|^$name: --script needs a file name\."
  "stray.scn|2|^\$|^$name: Unexpected argument 'stray.scn'\\."
  "--version --bogus|2|^\$|Unknown option '--bogus'"
  "--help|0|--lang <cs.en>|^\$"
  "--lang cs --help|0|Vypíše verzi a skončí\.|^\$"
  "--lang=cs --bogus|2|^\$|^$name: Neznámá volba „--bogus“\. Zkuste „$name --help“\.\$"
  "--lang cs --help|0|--script <SOUBOR>.*Qt \\(-platform, -style, …\\)|^\$"
  "--lang xx|2|^\$|^$name: --lang takes only cs or en, not 'xx'\."
  # Qt's own words of the help in Czech too (Qt's translations).
  "--lang cs --help|0|^Použití: $name \\[volby\\].*Volby:|^\$"
  # No display: one line saying how to start it, not Qt's abort.
  "|1|^\$|^$name: there is no display here\. .*xvfb-run $program\$"
  "--lang cs --screenshot x.png|1|^\$|^$name: tady není displej\. .*xvfb-run $program\$"
)
errors=$(mktemp)
data=$(mktemp -d)
trap 'rm -rf "$errors" "$data"' EXIT
# The game's ride journal: its folder, and the export that needs no display.
# A journal the game made (a script that plays nothing), and a folder with none.
if [[ $name == Kolvana03 ]]; then
  QT_QPA_PLATFORM=offscreen "$program" --script /dev/null --data-dir "$data/kept" >/dev/null 2>&1
  cases+=(
    "--help|0|--data-dir <DIR>.*--export-journal <FILE>|^\$"
    "--export-journal|2|^\$|^$name: Missing value after '--export-journal'\\."
    "--export-journal=|2|^\$|^$name: --export-journal needs a file name\\."
    "--data-dir= --export-journal -|2|^\$|^$name: --data-dir needs a folder\\."
    "--data-dir $data/kept --export-journal -|0|^id,started_utc,started_local,line,direction,from,to,departure,ending|^\$"
    "--data-dir $data/kept --export-journal $data/rides.csv|0|^\$|^\$"
    "--data-dir $data/new --export-journal -|1|^\$|^$name: The ride journal $data/new/journal.sqlite does not exist"
    "--data-dir $data/new --export-journal $data/none.csv|1|^\$|^$name: The ride journal $data/new/journal.sqlite does not exist"
  )
else
  cases+=("--data-dir x|2|^\$|^$name: Unknown option '--data-dir'\\.")
fi
for row in "${cases[@]}"; do
  IFS='|' read -r args status out err <<<"$row"
  # shellcheck disable=SC2086
  actual_out=$("$program" $args 2>"$errors")
  actual_status=$?
  actual_err=$(<"$errors")
  if [[ $actual_status != "$status" || ! $actual_out =~ $out || ! $actual_err =~ $err || $actual_err == *$'\n'* ]]; then
    echo "FAIL $name $args: status $actual_status"
    echo "  stdout: $actual_out"
    echo "  stderr: $actual_err"
    failed=$((failed + 1))
  fi
done
if [[ $name == Kolvana03 ]] && ! head -1 "$data/rides.csv" | grep -q '^id,started_utc'; then
  echo "FAIL $name --export-journal FILE: no header row in the file"
  failed=$((failed + 1))
fi
# An export where there is no journal leaves nothing behind: no folder, no file.
if [[ $name == Kolvana03 && ( -e $data/new || -e $data/none.csv ) ]]; then
  echo "FAIL $name --export-journal with no journal created $(ls -d "$data/new" "$data/none.csv" 2>/dev/null)"
  failed=$((failed + 1))
fi
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
