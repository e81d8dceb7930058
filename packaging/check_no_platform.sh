#!/usr/bin/env bash
# Under a Wayland compositor without XWayland, where Qt's Wayland plugin
# (qt6-wayland) is not installed, the game says so in one line and exits
# with status 1, in either language, whether Qt chooses the platform or
# QT_QPA_PLATFORM does; with an X display beside Wayland it draws its
# window. Where the plugin is installed, the cases without it are skipped.
#   check_no_platform.sh PROGRAM QT_PLUGIN_FOLDER
set -uo pipefail
program=$1 plugins=$2
name=$(basename "$program")
unset LANGUAGE LC_ALL LC_MESSAGES DISPLAY QT_QPA_PLATFORM QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
export LANG=en_GB.UTF-8 XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=kolvana-no-such-compositor
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

failed=0 ran=0
fail() { echo "FAIL: $*"; failed=1; }

if compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
  echo "skipped the cases without qt6-wayland: its plugin is installed in $plugins/platforms"
else
  # environment | arguments | what standard error holds (one line)
  cases=(
    "||^$name: the only display here is Wayland, and Qt has no plugin for it\\. Install the package qt6-wayland\\.\$"
    "|--lang cs|^$name: displej je tu jen Wayland a Qt k němu nemá zásuvný modul\\. Nainstalujte balíček qt6-wayland\\.\$"
    "QT_QPA_PLATFORM=wayland||^$name: the only display here is Wayland.*qt6-wayland"
    "QT_QPA_PLATFORM=wayland;xcb|--screenshot $dir/x.png|^$name: the only display here is Wayland.*qt6-wayland"
    "XDG_SESSION_TYPE=||^$name: the only display here is Wayland.*qt6-wayland"
  )
  for row in "${cases[@]}"; do
    IFS='|' read -r environment args err <<<"$row"
    # shellcheck disable=SC2086
    env ${environment:+"$environment"} "$program" $args >"$dir/out" 2>"$dir/err"
    status=$?
    actual_err=$(<"$dir/err")
    if [[ $status != 1 || -s $dir/out || ! $actual_err =~ $err || $actual_err == *$'\n'* ]]; then
      fail "$environment $name $args: status $status, standard error: $actual_err"
    fi
    ran=$((ran + 1))
  done
fi

# XWayland beside it (here a virtual X display): the game opens its window.
if command -v xvfb-run >/dev/null; then
  xvfb-run -a "$program" --screenshot "$dir/window.png" >/dev/null 2>"$dir/err" && [[ -s $dir/window.png ]] ||
    fail "with an X display beside Wayland the game drew no window: $(<"$dir/err")"
  ran=$((ran + 1))
fi
((ran > 0)) || { echo "skipped: qt6-wayland is installed and xvfb-run is not"; exit 77; }
((failed == 0)) && echo "$ran cases passed"
exit "$failed"
