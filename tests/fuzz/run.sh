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
# TARGETS="fuzz_run fuzz_tosser" limits the run to some targets. JOBS=N fuzzes N targets at a
# time (1 without), each for the full SECONDS_PER_TARGET; give no more than the machine's cores,
# or each target gets fewer executions.
set -euo pipefail

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
    echo "usage: $0 BUILD_DIR SECONDS_PER_TARGET" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
targets=${TARGETS:-"fuzz_settings fuzz_area_line fuzz_system_control fuzz_tosser fuzz_run fuzz_line_reader fuzz_fidoconfig fuzz_read_back fuzz_ng_files fuzz_areas_bbs fuzz_echolist"}
dictionary=$here/tarnvex.dict

jobs=${JOBS:-1}
if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a positive number" >&2
    exit 2
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarnvex-fuzz-corpus.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

for target in $targets; do
    if [[ ! -x $build/tests/fuzz/$target ]]; then
        echo "missing $build/tests/fuzz/$target (configure with -DTARNVEX_FUZZ=ON and build)" >&2
        exit 2
    fi
done

# One target: its report goes to $scratch/$target.out, its outcome to $scratch/$target.result
# (a summary line, then "failed: ..." if it failed), so that targets run side by side still
# report one after the other.
fuzz_target() {
    local target=$1 binary=$build/tests/fuzz/$1 artifacts=$build/fuzz-artifacts/$1
    local out=$scratch/$1.out result=$scratch/$1.result
    mkdir -p "$artifacts"
    local inputs=("$here/corpus/$target")
    [[ -d $here/regressions/$target ]] && inputs+=("$here/regressions/$target")

    echo "== $target: replay" >"$out"
    if ! "$binary" -runs=0 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/" \
        "${inputs[@]}" >>"$out" 2>&1; then
        echo "failed: $target (replay)" >"$result"
        return
    fi

    echo "== $target: fuzzing for ${seconds}s" >>"$out"
    local corpus=$scratch/corpus/$target
    mkdir -p "$corpus"
    cp "$here/corpus/$target"/* "$corpus/"
    local log=$artifacts/fuzz.log
    local status=0
    "$binary" "$corpus" -dict="$dictionary" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
        >"$log" 2>&1 || status=$?
    grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' \
        "$log" >>"$out" || true
    local executions
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${executions:-?} executions, exit status $status" >"$result"
    if [[ $status -ne 0 ]]; then
        echo "failed: $target (see $log)" >>"$result"
    fi
}

running=0
for target in $targets; do
    if [[ $running -ge $jobs ]]; then
        wait -n || true
        running=$((running - 1))
    fi
    fuzz_target "$target" &
    running=$((running + 1))
done
wait || true

failed=()
summary=()
for target in $targets; do
    cat "$scratch/$target.out"
    if [[ ! -f $scratch/$target.result ]]; then
        failed+=("$target (ended without a result)")
        continue
    fi
    while IFS= read -r line; do
        if [[ $line == "failed: "* ]]; then
            failed+=("${line#failed: }")
        else
            summary+=("$line")
        fi
    done <"$scratch/$target.result"
done

echo "== summary"
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "findings or failures:" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
