#!/usr/bin/env bash
# The share of controls with a size that `plan` gives each rule, over every form file under a folder:
#   scripts/plan-shares.sh [FOLDER] [BUILD_DIR]       (FOLDER: ../shared/corpus)
# The README's figures come from it. Forms that fail to import are counted and skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-../shared/corpus}
cli=./${2:-build}/bin/fenwold-cli
fail() { echo "plan-shares: $*" >&2; exit 1; }
[ -d "$folder" ] || fail "no folder $folder: give the folder of real VB6 forms (the corpus kept beside the checkout)"
[ -x "$cli" ] || fail "no $cli: build it first (make build)"
[ -n "$(find "$folder" -iname '*.frm' -print -quit)" ] || fail "no .frm file under $folder"
find "$folder" -iname '*.frm' -print0 | sort -z | while IFS= read -r -d '' form; do
    if plan=$(LANG=C "$cli" plan "$form" 2>/dev/null); then
        printf 'form\n%s\n' "$plan"
    else
        printf 'failed\n'
    fi
done | awk '
function share(count, all) { return all ? sprintf("%.1f %%", 100 * count / all) : "-" }
$0 == "form" { forms++; fixedForm = 0; next }
$0 == "failed" { failed++; next }
/^'\''/ { fixedForms++; fixedForm = 1; next }
{
    all++; if (fixedForm) onFixed++
    if (NF == 1) fixed++
    for (i = 2; i <= NF; i++) { rule[$i]++; if (!fixedForm) sized[$i]++ }
}
END {
    printf "%d forms imported (%d failed), %d keep their size; %d controls with a size, %d on forms that keep it\n",
        forms, failed, fixedForms, all, onFixed
    printf "%-7s %14s %26s\n", "rule", "all controls", "on forms that change size"
    split("width height right bottom", words)
    for (w = 1; w <= 4; w++)
        printf "%-7s %14s %26s\n", words[w], share(rule[words[w]], all), share(sized[words[w]], all - onFixed)
    printf "%-7s %14s %26s\n", "fixed", share(fixed, all), share(fixed - onFixed, all - onFixed)
}'
