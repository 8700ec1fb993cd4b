#!/usr/bin/env bash
# Installs the build into a temporary folder, as a package would, and checks that a
# desktop finds the program, its icon and the file type of project files there, and
# opens a .gpf file with the program.
set -euo pipefail
build=$1
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$ziel" cmake --install "$build" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
wurzel=$ziel$prefix
desktop=$wurzel/share/applications/orvenda.desktop

[ -x "$wurzel/bin/orvenda" ] || fehler "no program in bin/"
[ -f "$desktop" ] || fehler "no desktop entry"
[ -f "$wurzel/share/icons/hicolor/scalable/apps/orvenda.svg" ] || fehler "no icon"
[ -f "$wurzel/share/mime/packages/orvenda.xml" ] || fehler "no file type"

# The desktop entry passes the validator and starts the installed program with the
# one file it is given.
hinweise=$(desktop-file-validate "$desktop") || fehler "desktop entry not valid: $hinweise"
[ -z "$hinweise" ] || fehler "desktop entry: $hinweise"
grep -qx 'Exec=orvenda %f' "$desktop" || fehler "Exec line"
grep -qx 'Icon=orvenda' "$desktop" || fehler "Icon line"
xmllint --noout "$wurzel/share/icons/hicolor/scalable/apps/orvenda.svg" || fehler "icon not well-formed"

# The file type database built from what was installed knows *.gpf, and the desktop
# database names the program for that type.
XDG_DATA_DIRS=$wurzel/share update-mime-database "$wurzel/share/mime" \
  || fehler "file type not accepted"
grep -q '^50:application/x-orvenda-project:\*\.gpf$' "$wurzel/share/mime/globs2" \
  || fehler "*.gpf not registered"
XDG_DATA_DIRS=$wurzel/share update-desktop-database "$wurzel/share/applications" \
  || fehler "desktop database"
grep -qx 'application/x-orvenda-project=orvenda.desktop;' \
  "$wurzel/share/applications/mimeinfo.cache" || fehler "no program for .gpf files"
echo "installed tree complete: $wurzel"
