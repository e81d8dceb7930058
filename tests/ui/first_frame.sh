#!/usr/bin/env bash
# A measurement, not a test: from exec to the first frame painted in a real
# window, and the memory held then, of the game against a bare Qt window of
# the same size (and against it with one line of text), run in turns; prints
# the medians and their ratios. Needs an X display (Xvfb will do):
#   xvfb-run -a -s "-screen 0 1280x1024x24" tests/ui/first_frame.sh build/tests/bare_window build/game/Kolvana03 [RUNS]
set -euo pipefail
bare=$1 program=$2 runs=${3:-30}
[[ -n ${DISPLAY:-} ]] || { echo "first_frame.sh needs an X display: run it under xvfb-run."; exit 2; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A fresh home, as at a first start; the window system, not offscreen.
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache QT_QPA_PLATFORM=xcb
export KOLVANA_FIRST_FRAME=1
# One run: microseconds from exec to the first frame, and the RSS then.
once() {
  local t0=${EPOCHREALTIME/./} line
  line=$("$@" 2>/dev/null | grep '^first-frame ') || { echo "no first frame from $*" >&2; exit 1; }
  set -- $line
  echo "$(($2 - t0)) $3"
}
declare -A time mem
for ((i = 0; i < runs; i++)); do
  for who in bare text game; do
    case $who in
      bare) r=$(once "$bare" "$home/b.png") ;;
      text) r=$(once "$bare" --text "$home/b.png") ;;
      game) r=$(once "$program") ;;
    esac
    time[$who]+="${r% *} " mem[$who]+="${r#* } "
  done
done
median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for who in bare text game; do
  eval "t_$who=$(median "${time[$who]}") m_$who=$(median "${mem[$who]}")"
done
awk -v n="$runs" -v tb="$t_bare" -v tt="$t_text" -v tg="$t_game" -v mb="$m_bare" -v mt="$m_text" -v mg="$m_game" 'BEGIN {
  printf "%d runs each, medians: first frame / memory then\n", n
  printf "  bare window      %6.1f ms  %6.1f MiB\n", tb/1000, mb/1024
  printf "  bare window+text %6.1f ms  %6.1f MiB\n", tt/1000, mt/1024
  printf "  the game         %6.1f ms  %6.1f MiB\n", tg/1000, mg/1024
  printf "  game / bare: %.2fx time, %.2fx memory; game / bare+text: %.2fx time, %.2fx memory\n", tg/tb, mg/mb, tg/tt, mg/mt
}'
