#!/usr/bin/env bash
# Retakes every picture of the READMEs from the real program under Xvfb, on the sample project:
# docs/form1.png and docs/form2.png (the main window and the code dialog, Japanese under any locale),
# docs/whole-form.png and docs/whole-form.ja.png (the whole-form window under an English and a Japanese
# locale) and docs/preview.png (fenwold-cli preview --png, through scripts/preview-picture.sh).
# The pictures show the paths of a copy in /tmp/fenwold-example, as the README's walk-through does.
#   scripts/screenshots.sh [BUILD_DIR]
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
shoot() {
    env LC_ALL="$1" LC_MESSAGES="$1" LANG="$1" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "./$build/tests-bin/readme_screenshots" "$copy/AddressBook.vbp" "frmSearch.frm" "lst_結果" "$2"
}
shoot C.UTF-8 docs
japanese=$(mktemp -d)
trap 'rm -rf "$japanese"' EXIT
shoot ja_JP.UTF-8 "$japanese"
mv "$japanese/whole-form.png" docs/whole-form.ja.png
./scripts/preview-picture.sh examples/frmMain.frm docs/preview.png "" "$build" >/dev/null
