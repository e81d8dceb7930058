#!/usr/bin/env bash
# The command line of one program, with no display at all: answers and
# mistakes must come before any window system is touched.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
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
)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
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
echo "$((${#cases[@]} - failed)) passed, $failed failed"
((failed == 0))
