#!/usr/bin/env bash
# Starts a private PulseAudio server with a null sink (its own runtime
# folder, no autospawn, nothing of the user's), runs the game's audio path
# against it with the sink's monitor recorded, and stops the server by its
# PID. With --no-server it runs the same path where no server can be
# reached: it must play silently, say at most one line, and not crash.
#   through_pulseaudio.sh CHECK_PROGRAM [--no-server]
set -euo pipefail
check=$1
dir=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir -m 700 "$dir/run"
export HOME=$dir XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache
export QT_QPA_PLATFORM=offscreen
echo "autospawn = no" > "$dir/client.conf"
export PULSE_CLIENTCONFIG=$dir/client.conf
unset PULSE_SERVER

if [[ ${2:-} == --no-server ]]; then
  status=0
  "$check" > "$dir/stdout" 2> "$dir/stderr" || status=$?
  cat "$dir/stdout" "$dir/stderr"
  ((status == 0)) || { echo "FAILED: the check ended with exit status $status"; exit 1; }
  grep -qx "played without a sound server: no crash" "$dir/stdout" || { echo "FAILED: the check did not play to its end"; exit 1; }
  lines=$(grep -cv "XDG_RUNTIME_DIR\|does not support raise" "$dir/stderr" || true)
  if (( lines > 1 )); then echo "FAILED: $lines lines on standard error"; exit 1; fi
  echo "silent without a server, at most one line said"
  exit 0
fi

cat > "$dir/server.pa" <<'PA'
load-module module-null-sink sink_name=kolvana_test rate=44100 channels=2
set-default-sink kolvana_test
load-module module-native-protocol-unix auth-anonymous=1
PA
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false --disallow-exit \
  -F "$dir/server.pa" --log-target=file:"$dir/server.log" &
pid=$!
for _ in $(seq 50); do
  [[ -S $dir/run/pulse/native ]] && break
  sleep 0.1
done
[[ -S $dir/run/pulse/native ]] || { echo "the sound server did not start"; cat "$dir/server.log"; exit 1; }
"$check" --record kolvana_test.monitor
