#!/usr/bin/env bash
# Installs a build into a scratch folder as a package would (prefix /usr,
# DESTDIR), then checks what a desktop finds there: exactly the expected
# files and links (the game as kolvana, Kolvana03 a link to it), a
# manual page for every program, a menu entry whose program and icon are
# installed, programs without a run path, every PNG icon at its folder's
# size, and an installed game that draws its main window; then the
# uninstall target's script takes every installed file away again.
#   check_install.sh BUILD_DIR EXPECTED_FILES APP_ID
set -euo pipefail
build=$1 expected=$2 id=$3
dest=$build/install-check
rm -rf "$dest"
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
usr=$dest/usr

fail() { echo "FAIL: $*"; exit 1; }

# Width and height of a PNG, from its header.
png_size() {
  local b
  read -ra b < <(od -An -v -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || fail "$1 is not a PNG"
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# Files by their names, links with what they point to.
diff -u "$expected" <(cd "$dest" && find . -type f -printf '%p\n' -o -type l -printf '%p -> %l\n' | LC_ALL=C sort) ||
  fail "installed files differ from $expected"

entry=$usr/share/applications/$id.desktop
program=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $usr/bin/$program ]] || fail "the menu entry starts $program, which is not installed"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "the menu entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream data does not launch $id.desktop"

for program in kolvana kolvana-prototype; do
  dynamic=$(readelf -d "$usr/bin/$program")
  [[ ! $dynamic =~ \((RPATH|RUNPATH)\) ]] || fail "$program is installed with a run path"
done

for program in "$usr"/bin/*; do
  [[ -e $usr/share/man/man6/$(basename "$program").6.gz ]] || fail "$(basename "$program") has no manual page"
done

for png in "$usr"/share/icons/hicolor/*/apps/"$id".png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  [[ $(png_size "$png") == "$folder" ]] || fail "$png is $(png_size "$png"), not $folder"
done

"$usr/bin/Kolvana03" --version | grep -q "^Kolvana03 " || fail "Kolvana03, the game's earlier name, does not start it"
"$usr/bin/kolvana" --screenshot "$dest/window.png" || fail "the installed game drew no screenshot"
size=$(png_size "$dest/window.png")
((${size%x*} >= 400 && ${size#*x} >= 300)) || fail "the installed game's window is only $size"
echo "installed: $(find "$usr" -type f | wc -l) files, $(du -sk "$usr" | cut -f1) KiB; window $size"
rm "$dest/window.png"
DESTDIR=$dest cmake -DMANIFEST="$build/install_manifest.txt" -P "$(dirname "$0")/uninstall.cmake" >/dev/null
left=$(find "$usr" ! -type d)
[[ -z $left ]] || fail "the uninstall left behind: $left"
