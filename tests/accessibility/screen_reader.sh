#!/usr/bin/env bash
# A screen reader's test: starts the game on a virtual display (Xvfb) with
# a session bus of its own, where AT-SPI's registry starts on demand, and
# plays a short ride through AT-SPI alone (screen_reader.py), as Orca would
# read and work it. Without the tools (./test installs them) it is skipped
# with exit status 77, saying which are missing; on CI (CI set) it fails.
#   screen_reader.sh GAME LANG
set -euo pipefail
game=$1 lang=$2
here=$(cd "$(dirname "$0")" && pwd)

missing=()
command -v xvfb-run > /dev/null || missing+=(xvfb)
command -v xauth > /dev/null || missing+=(xauth)
command -v dbus-run-session > /dev/null || missing+=(dbus-daemon)
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
# Debian's own Python, whose modules the Debian package installs.
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
  what="the screen reader's test needs ${missing[*]} (./test installs them)"
  if [[ -n ${CI:-} ]]; then
    echo "FAILED: $what"
    exit 1
  fi
  echo "SKIPPED: $what"
  exit 77
fi

# Nothing of the user's: a home, a runtime folder (AT-SPI's bus lives
# there) and settings of its own.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run"
export HOME=$dir XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The accessibility bridge's own allocations live as long as the program,
# so leaks are not looked for here (the scenarios look for the game's).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" "$game" "$lang" 2>&1 |
  grep -v "Failed to set fd limit\|XDG_RUNTIME_DIR"
exit "${PIPESTATUS[0]}"
