#!/usr/bin/env bash
# Retakes docs/form1.png and docs/form2.png from the real program under Xvfb, on a corpus project.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
project="$(cd .. && pwd)/shared/corpus/Malme3DModel__WebPierDiagram/regacy/橋脚図化.vbp"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "./$build/tests-bin/readme_screenshots" "$project" "Form文字検索.frm" docs
