#!/usr/bin/env bash
# A measurement, not a test: the wall time of `PROGRAM --screenshot` against
# a bare Qt window of the same size, run side by side in turns; prints the
# medians and their ratio.
#   startup_ratio.sh BARE_WINDOW PROGRAM [RUNS]
set -euo pipefail
bare=$1 program=$2 runs=${3:-40}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
shot=$(mktemp --suffix=.png)
home=$(mktemp -d)
trap 'rm -rf "$shot" "$home"' EXIT
# The game's data folder lies in a fresh home, as on a first start.
export XDG_DATA_HOME=$home
now() { date +%s%N; }
bare_times=() program_times=()
for ((i = 0; i < runs; i++)); do
  t=$(now); "$bare" "$shot" >/dev/null 2>&1; bare_times+=($(( $(now) - t )))
  t=$(now); "$program" --screenshot "$shot" >/dev/null 2>&1; program_times+=($(( $(now) - t )))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
b=$(median "${bare_times[@]}") p=$(median "${program_times[@]}")
awk -v b="$b" -v p="$p" -v n="$runs" -v name="$(basename "$program")" \
  'BEGIN {printf "%d runs each: bare window %.1f ms, %s --screenshot %.1f ms, ratio %.2f\n", n, b/1e6, name, p/1e6, p/b}'
