#!/usr/bin/env bash
# Starts a private sound server that speaks PulseAudio's protocol, with a
# null sink (its own runtime folder, no autospawn, nothing of the user's),
# runs the game's audio path against it with the sink's monitor recorded,
# and stops the server by its PIDs. The server is PulseAudio where it is
# installed, else PipeWire's PulseAudio server (on a desktop whose sound is
# PipeWire, PulseAudio cannot be installed without removing it); with
# neither, the test is skipped (exit status 77) and says why.
# With --no-server it runs the same path where no server can be reached:
# it must play silently, say at most one line, and not crash.
#   through_pulseaudio.sh CHECK_PROGRAM [--no-server | --pipewire]
set -euo pipefail
check=$1
dir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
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
  # The player is told in the game, not only on standard error.
  grep -qi "^the settings say: .*bez zvuku" "$dir/stdout" || { echo "FAILED: the settings do not say the game is silent"; exit 1; }
  # Our lines (Qt's own, such as its sound-server client's, are not ours):
  # one, naming the program.
  lines=$(grep -cv "XDG_RUNTIME_DIR\|does not support raise\|^PulseAudioService:" "$dir/stderr" || true)
  if (( lines > 1 )); then echo "FAILED: $lines lines on standard error"; exit 1; fi
  if (( lines == 1 )) && ! grep -q "^$(basename "$check"): .*plays without sound" "$dir/stderr"; then
    echo "FAILED: the line does not name the program"; exit 1
  fi
  echo "silent without a server, at most one line said"
  exit 0
fi

skip() { echo "skipped: $*"; exit 77; }
command -v parec >/dev/null || skip "parec (pulseaudio-utils) is not installed, so nothing can record the sink"
server=pulseaudio
if [[ ${2:-} == --pipewire ]] || ! command -v pulseaudio >/dev/null; then
  command -v pipewire >/dev/null && command -v pipewire-pulse >/dev/null ||
    skip "no sound server to start privately: neither pulseaudio nor pipewire-pulse is installed"
  command -v wireplumber >/dev/null && command -v dbus-daemon >/dev/null ||
    skip "pipewire-pulse alone cannot route the stream: wireplumber and dbus-daemon are needed too"
  server=pipewire
fi

if [[ $server == pulseaudio ]]; then
  cat > "$dir/server.pa" <<'PA'
load-module module-null-sink sink_name=kolvana_test rate=44100 channels=2
set-default-sink kolvana_test
load-module module-native-protocol-unix auth-anonymous=1
PA
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=false --disallow-exit \
    -F "$dir/server.pa" --log-target=file:"$dir/server.log" &
  pids+=($!)
else
  # PipeWire, its session manager (which links a stream to its sink and
  # keeps the default sink; it needs a session bus, a private one here) and
  # its PulseAudio server, each with the private runtime folder.
  unset DBUS_SESSION_BUS_ADDRESS
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/run/bus" >/dev/null 2>&1 &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/run/bus
  for _ in $(seq 50); do [[ -S $dir/run/bus ]] && break; sleep 0.1; done
  pipewire >"$dir/server.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -S $dir/run/pipewire-0 ]] && break; sleep 0.1; done
  wireplumber >>"$dir/server.log" 2>&1 &
  pids+=($!)
  pipewire-pulse >>"$dir/server.log" 2>&1 &
  pids+=($!)
fi
for _ in $(seq 50); do
  [[ -S $dir/run/pulse/native ]] && break
  sleep 0.1
done
[[ -S $dir/run/pulse/native ]] || { echo "the sound server ($server) did not start"; cat "$dir/server.log"; exit 1; }
if [[ $server == pipewire ]]; then
  pactl load-module module-null-sink sink_name=kolvana_test rate=44100 channels=2 >/dev/null
  # The session manager may still be starting.
  for _ in $(seq 50); do pactl set-default-sink kolvana_test 2>/dev/null && break; sleep 0.1; done
  [[ $(pactl get-default-sink) == kolvana_test ]] || { echo "PipeWire took no default sink"; cat "$dir/server.log"; exit 1; }
fi
echo "sound server: $server"
"$check" --record kolvana_test.monitor
