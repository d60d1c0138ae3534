#!/usr/bin/env bash
# Runs the program once for every input/output call that a clean run makes, with that call
# failing, and checks that no failure is taken for success or damages the area control file.
#
#   run_faults.sh PROGRAM INJECTOR WORK_DIR copy SETUP_DIR
#   run_faults.sh PROGRAM INJECTOR WORK_DIR generate GENERATOR AREAS
#
# The setup gets an old ECHOS.CTL; a generated one also a stray temporary file of a run that
# died, which a run removes (or, when a call of that fails, leaves). For each failing call N exactly one of these must hold:
#   - status 0 and ECHOS.CTL byte-identical to the fault-free output, or
#   - the status and error line of the file the call was on, and ECHOS.CTL byte-identical to
#     the old file (a failure after the rename has nothing left to undo, so it is no error).
# A failed read of an input always needs its error: the data is missing. No run may leave any
# other file behind or die by a signal. Each write then fails once more as if it hit a file size
# limit, which the kernel signals (SIGXFSZ) before the write fails.
set -uo pipefail

program=$1 injector=$2 work=$3 kind=$4
rm -rf "$work"
mkdir -p "$work/setup"
case $kind in
    copy) cp -R "$5/." "$work/setup/" ;;
    generate) "$5" "$6" "$work/setup" >/dev/null || exit 1 ;;
    *) echo "run_faults.sh: unknown setup kind $kind" >&2; exit 2 ;;
esac
rm -f "$work/setup/ECHOS.CTL"
printf '%% an older ECHOS.CTL\r\n' >"$work/setup/ECHOS.CTL"
chmod 0640 "$work/setup/ECHOS.CTL"
old="$work/setup/ECHOS.CTL"
listing=$(cd "$work/setup" && ls -A)
stray=""
if [[ $kind == generate ]]; then
    stray=ECHOS.CTL.tmp000042
    printf 'half written\r\n' >"$work/setup/$stray"
fi
without_stray=$listing
listing=$(cd "$work/setup" && ls -A)

# Runs the program in a fresh copy of the setup: run DIR [VARIABLE=VALUE...]; sets status.
run() {
    local dir=$1
    shift
    rm -rf "$dir"
    cp -Rp "$work/setup" "$dir"
    (cd "$dir" && env "$@" LD_PRELOAD="$injector" "$program" -vTARNVEX.CFG >"$dir.out" 2>&1)
    status=$?
}

run "$work/clean" TARNVEX_FAULT_LOG="$work/calls"
if ((status != 0)); then
    echo "the fault-free run failed with status $status:" >&2
    cat "$work/clean.out" >&2
    exit 1
fi
if [[ ! -s $work/calls ]]; then
    echo "the injector counted no call; is $injector an absolute path?" >&2
    exit 1
fi
new="$work/clean/ECHOS.CTL"
mapfile -t calls <"$work/calls"
total=${#calls[@]}
if ! grep -q $'\trename' "$work/calls" || cmp -s "$old" "$new"; then
    echo "the fault-free run replaced no file (calls: $total)" >&2
    exit 1
fi
if [[ -n $stray && -e $work/clean/$stray ]]; then
    echo "the fault-free run left the stray $stray" >&2
    exit 1
fi

# The error a failure on FILE must give.
code_of() {
    case ${1##*/} in
        TARNVEX.CFG) echo 1 ;;
        ZEBVERW.CFG) echo 2 ;;
        SQUISH.CFG) echo 4 ;;
        MAX.CTL) echo 5 ;;
        *) echo 3 ;;  # the area control file, its temporary file or its directory
    esac
}

failures=0
fail() {
    echo "call $n ($call $file${mode:+, $mode}): $*" >&2
    failures=$((failures + 1))
}

# Runs with call n failing (and the given variables), and checks the outcome.
check_call() {
    local n=$1 call file code
    shift
    local mode="$*"
    IFS=$'\t' read -r _ call file <<<"${calls[n - 1]}"
    code=$(code_of "$file")
    run "$work/run" TARNVEX_FAULT_AT=$n "$@"
    if ((status > 7)); then
        fail "status $status (a signal or an unknown error)"
    elif ((status == 0)); then
        if [[ $call == read && $code != 3 ]]; then
            fail "status 0 after a failed read"
        elif ! cmp -s "$work/run/ECHOS.CTL" "$new"; then
            fail "status 0, but ECHOS.CTL is not the fault-free output"
        elif [[ $(stat -c %a "$work/run/ECHOS.CTL") != 640 ]]; then
            fail "status 0, but ECHOS.CTL lost its permissions"
        fi
    else
        if ((status != code)); then
            fail "status $status, expected $code"
        elif ! grep -q "ERROR : $code " "$work/run.out"; then
            fail "no error line for $code"
        fi
        if ! cmp -s "$work/run/ECHOS.CTL" "$old"; then
            fail "status $status, but ECHOS.CTL is not the old file"
        fi
    fi
    left=$(cd "$work/run" && ls -A)
    if [[ $left != "$listing" && $left != "$without_stray" ]]; then
        fail "files left: $(cd "$work/run" && ls -A | tr '\n' ' ')"
    fi
}

for ((n = 1; n <= total; n++)); do
    check_call $n
done
# Each write once more as if it hit a file size limit, which signals before it fails.
writes=0
for ((n = 1; n <= total; n++)); do
    if [[ ${calls[n - 1]} == *$'\twrite'* ]]; then
        check_call $n TARNVEX_FAULT_SIZE_LIMIT=1
        writes=$((writes + 1))
    fi
done

echo "$total calls failed in turn, $writes writes over a size limit, $failures wrong"
((failures == 0))
