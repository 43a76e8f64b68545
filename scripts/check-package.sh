#!/usr/bin/env bash
# Checks the Debian package of a build folder without installing it: lintian, then the package unpacked into
# a temporary root, where both programs run with HOME in a temporary folder.
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shopt -s nullglob
debs=("$build"/fenwold_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "check-package: expected one fenwold_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

step() { echo "check-package: $*"; }

step "lintian $deb"
lintian --fail-on error --display-level ">=info" "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/pkg"
prefix=$root/pkg/usr
mkdir -m 0700 "$root/home" "$root/runtime"
run() { env -i PATH=/usr/bin:/bin HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" LANG=C.UTF-8 "$@"; }

step "desktop entry and MIME types"
desktop-file-validate "$prefix/share/applications/fenwold.desktop"
mkdir -p "$root/mime/packages"
cp "$prefix/share/mime/packages/fenwold.xml" "$root/mime/packages/"
XDG_DATA_HOME="$root" update-mime-database "$root/mime"
grep -q '^50:text/x-vb6-project:\*\.vbp$' "$root/mime/globs2"
grep -q '^50:text/x-vb6-form:\*\.frm$' "$root/mime/globs2"

step "fenwold-cli --version"
[ "$(run "$prefix/bin/fenwold-cli" --version)" = "fenwold-cli $version" ]
[ "$(run "$prefix/bin/fenwold" --version)" = "fenwold $version" ]

step "fenwold-cli import examples/frmSearch.frm"
run "$prefix/bin/fenwold-cli" import examples/frmSearch.frm | grep -qx 'lst_結果'
[ -f "$root/home/.local/share/fenwold/db.mdb" ] || { echo "check-package: no database in the user's data folder" >&2; exit 1; }
[ ! -e "$prefix/bin/db.mdb" ]
run "$prefix/bin/fenwold-cli" objects | grep -q 'lst_結果'

step "fenwold under QT_QPA_PLATFORM=offscreen"
status=0
run QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/fenwold" "$PWD/examples/AddressBook.vbp" || status=$?
# 124: still running when timeout ended it, as a program waiting for its user is.
[ "$status" -eq 124 ] || { echo "check-package: fenwold ended with status $status" >&2; exit 1; }
step "all passed"
