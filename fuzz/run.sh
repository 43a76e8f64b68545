#!/usr/bin/env bash
# Builds the fuzz targets with clang in the given folder and runs each for the given seconds.
#   fuzz/run.sh BUILD_DIR SECONDS        e.g. fuzz/run.sh build-fuzz 60
# Seeds come from ../shared/corpus and fuzz/regressions and are copied into BUILD_DIR/corpus at run
# time; the inputs that crash land in BUILD_DIR/crashes/TARGET. Exits non-zero when any target
# finds a crash, a leak, a hang, a sanitizer report or a broken promise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}
case $build in /*) ;; *) build=$root/$build ;; esac
corpus=$root/../shared/corpus
targets=(fuzz_itemreader fuzz_projectforms fuzz_formimport fuzz_layout fuzz_apply fuzz_formfile)

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DFENWOLD_FUZZ=ON -DFENWOLD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# Each seed set gets a folder of its own; libFuzzer adds what it finds to the first folder it is given.
seed() {
    local target=$1
    shift
    local dir=$build/corpus/$target
    rm -rf "$dir" "$build/found/$target"
    mkdir -p "$dir" "$build/found/$target" "$build/crashes/$target"
    if [ -d "$corpus" ]; then
        local n=0
        while IFS= read -r -d '' file; do
            n=$((n + 1))
            cp "$file" "$dir/seed$n"
        done < <(find "$corpus" -type f \( "$@" \) -print0 | sort -z)
    elif [ "${CI:-}" = true ]; then
        echo "the corpus folder $corpus is missing" >&2
        exit 1
    fi
    cp "$root"/fuzz/regressions/* "$dir"/ 2>/dev/null || true
    chmod -R u+w "$dir"
}
seed fuzz_itemreader -iname '*.frm' -o -iname '*.vbp'
seed fuzz_projectforms -iname '*.vbp'
seed fuzz_formimport -iname '*.frm'
seed fuzz_layout -iname '*.frm'
seed fuzz_apply -iname '*.frm'
seed fuzz_formfile -iname '*.frm'

failed=()
summary=()
# Longer inputs only where the reader's chunk boundaries are at stake; the rules work item by item.
declare -A max_len=([fuzz_itemreader]=131072 [fuzz_projectforms]=16384 [fuzz_formimport]=32768 [fuzz_layout]=32768 [fuzz_apply]=32768 [fuzz_formfile]=65536)
for target in "${targets[@]}"; do
    log=$build/$target.log
    echo "== $target: $seconds s"
    status=0
    (cd "$build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "./bin/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len="${max_len[$target]}" \
        -dict="$root/fuzz/vb.dict" -print_final_stats=1 -artifact_prefix="$build/crashes/$target/" \
        "$build/found/$target" "$build/corpus/$target") >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    summary+=("$target: ${runs:-?} runs in ${took:-?} s, exit $status")
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        tail -n 60 "$log"
        ls -l "$build/crashes/$target"
    fi
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]} (inputs in $build/crashes)" >&2
    exit 1
fi
