#!/usr/bin/env bash
# Runs every command block the docs mark as runnable (a fence opened with
# ```sh runnable), so a command a reader copies from them works as written.
# Each block runs by itself under bash -euo pipefail, with a time-out, in a
# fresh folder holding links to the build (build/) and to the checkout's
# folders (tests/, game/, ...), with a home, data, settings and cache of its
# own, so a block touches none of the player's files, and without a display:
# a block that needs one says QT_QPA_PLATFORM=offscreen itself, as a reader
# on a machine without one must.
#   runnable_commands.sh SOURCE_DIR BUILD_DIR [SECONDS_PER_BLOCK]
set -euo pipefail
source_dir=$(readlink -f "$1") build_dir=$(readlink -f "$2") limit=${3:-60}

docs=("$source_dir/README.md" "$source_dir"/docs/*.md)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each block as FILE:LINE, then its lines, then a line of its own holding
# only the record separator (octal 036). A block never closed fails.
extract() {
  awk -v name="${1#"$source_dir"/}" '
    /^```sh runnable[ \t]*$/ { inside = 1; print name ":" NR + 1; next }
    inside && /^```/ { inside = 0; print "\036"; next }
    inside { print }
    END { if (inside) { print "echo \"the block is never closed\"; exit 1"; print "\036" } }
  ' "$1"
}

ran=0 failed=0 where= block=
run_block() {
  local dir=$work/block$ran entry
  mkdir -p "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.cache" "$dir/runtime"
  chmod 700 "$dir/runtime"
  ln -s "$build_dir" "$dir/build"
  for entry in "$source_dir"/*; do
    [[ $(basename "$entry") == build* ]] || ln -s "$entry" "$dir/$(basename "$entry")"
  done
  local start=$SECONDS status=0
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
    XDG_CACHE_HOME="$dir/home/.cache" XDG_RUNTIME_DIR="$dir/runtime" LC_ALL=C.UTF-8 \
    timeout --kill-after=5 "$limit" bash -euo pipefail -c "$block") >"$dir/output" 2>&1 || status=$?
  ran=$((ran + 1))
  if ((status == 0)); then
    echo "ok   $where ($((SECONDS - start)) s)"
  else
    failed=$((failed + 1))
    ((status == 124)) && echo "FAIL $where: still running after $limit s" || echo "FAIL $where: exit status $status"
    sed 's/^/     | /' "$dir/output" | tail -40
    sed 's/^/     $ /' <<<"$block"
  fi
}

for doc in "${docs[@]}"; do
  while IFS= read -r line; do
    if [[ -z $where ]]; then
      where=$line block=
    elif [[ $line == $'\x1e' ]]; then
      run_block
      where=
    else
      block+=$line$'\n'
    fi
  done < <(extract "$doc")
done

# No block found means the marks were lost, not that everything works.
((ran > 0)) || { echo "FAIL: no runnable block found in ${docs[*]}"; exit 1; }
echo "runnable blocks: $ran ran, $failed failed"
((failed == 0))
