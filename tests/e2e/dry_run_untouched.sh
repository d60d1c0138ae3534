#!/usr/bin/env bash
# A dry run reads everything and writes nothing: on the example BBS with an old ECHOS.CTL and a
# log, every file keeps its bytes and its times (to the nanosecond), and no file comes or goes.
#
#   dry_run_untouched.sh PROGRAM EXAMPLES_DIR WORK_DIR
set -euo pipefail
program=$1
examples=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
cp "$examples"/* "$work"/
cd "$work"
rm -f ECHOS.CTL
printf 'log TARNVEX.LOG\r\nmaxdrop 0\r\n' >>TARNVEX.CFG
"$program" -q >/dev/null
# A change against the old file, so that the dry run has something to report.
printf 'echoarea NEU.GER F "Neu"\r\n' >>ZEBVERW.CFG
printf 'EchoArea NEU.GER D:\\MSGS\\NEU -$ 2:2480/1\r\n' >>SQUISH.CFG
touch -d '2001-02-03 04:05:06' -- * .

state() {
    stat -c '%n %s %y %z' -- * . | sort
    md5sum -- * | sort
}
before=$(state)
"$program" -n >"$work/../dry-run.out" || status=$?
after=$(state)
if [[ ${status:-0} != 0 ]]; then
    echo "dry run ended with status $status" >&2
    exit 1
fi
if ! grep -q '^neu:       NEU.GER' "$work/../dry-run.out"; then
    echo "the dry run did not report the added area:" >&2
    cat "$work/../dry-run.out" >&2
    exit 1
fi
if [[ $before != "$after" ]]; then
    echo "the dry run touched files:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
