#!/usr/bin/env bash
# Retakes docs/form1.png, docs/form2.png and docs/whole-form.png from the real program under Xvfb, on the sample project.
# The pictures show the paths of a copy in /tmp/fenwold-example, as the README's walk-through does.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
copy=/tmp/fenwold-example
# A copy the user changed after following the README is theirs: never overwrite it.
if [ -e "$copy" ] && ! diff -rq examples "$copy" >/dev/null; then
    echo "screenshots.sh: $copy differs from examples/; move it away first" >&2
    exit 1
fi
rm -rf "$copy"
cp -R examples "$copy"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "./$build/tests-bin/readme_screenshots" "$copy/AddressBook.vbp" "frmSearch.frm" "lst_結果" docs
