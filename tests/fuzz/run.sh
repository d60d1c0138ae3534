#!/usr/bin/env bash
# Replays every fuzz target's seeds and saved findings, then fuzzes each target for a while.
#
#   tests/fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
#
# BUILD_DIR is a build configured with -DTARNVEX_FUZZ=ON. Fuzzing starts from a scratch copy of
# the seeds, so the corpus in the repository stays as it is. Findings are written to
# BUILD_DIR/fuzz-artifacts/<target>/. Exits non-zero when any target finds a crash, a leak, a
# timeout or an out-of-memory input.
#
# TARGETS="fuzz_run fuzz_tosser" limits the run to some targets.
set -euo pipefail

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 BUILD_DIR SECONDS_PER_TARGET" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
targets=${TARGETS:-"fuzz_settings fuzz_area_line fuzz_system_control fuzz_tosser fuzz_run fuzz_line_reader fuzz_fidoconfig fuzz_read_back fuzz_ng_files fuzz_areas_bbs"}
dictionary=$here/tarnvex.dict

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarnvex-fuzz-corpus.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failed=()
summary=()
for target in $targets; do
    binary=$build/tests/fuzz/$target
    if [[ ! -x $binary ]]; then
        echo "missing $binary (configure with -DTARNVEX_FUZZ=ON and build)" >&2
        exit 2
    fi
    artifacts=$build/fuzz-artifacts/$target
    mkdir -p "$artifacts"
    inputs=("$here/corpus/$target")
    [[ -d $here/regressions/$target ]] && inputs+=("$here/regressions/$target")

    echo "== $target: replay"
    if ! "$binary" -runs=0 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/" \
        "${inputs[@]}"; then
        failed+=("$target (replay)")
        continue
    fi

    echo "== $target: fuzzing for ${seconds}s"
    corpus=$scratch/$target
    mkdir -p "$corpus"
    cp "$here/corpus/$target"/* "$corpus/"
    log=$artifacts/fuzz.log
    status=0
    "$binary" "$corpus" -dict="$dictionary" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        >"$log" 2>&1 || status=$?
    grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' \
        "$log" || true
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    summary+=("$target: ${executions:-?} executions, exit status $status")
    if [[ $status -ne 0 ]]; then
        failed+=("$target (see $log)")
    fi
done

echo "== summary"
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "findings or failures:" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
