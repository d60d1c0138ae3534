#!/usr/bin/env bash
# --init reads what it looks at and writes TARNVEX.CFG alone: on a read-only copy of a Maximus
# NG folder (all but the folder itself, where TARNVEX.CFG goes), run from elsewhere with the
# folder as its argument, every file keeps its bytes and its times (to the nanosecond) and no
# file comes or goes but TARNVEX.CFG. Root writes to read-only files anyway; the times catch it.
#
#   init_untouched.sh PROGRAM FIXTURE_DIR WORK_DIR
set -euo pipefail
program=$(realpath "$1")
fixture=$2
work=$3

rm -rf "$work"
mkdir -p "$work/bbs" "$work/elsewhere"
cp -R "$fixture/." "$work/bbs/"
touch -d '2001-02-03 04:05:06' -- $(find "$work/bbs" -mindepth 1)
find "$work/bbs" -mindepth 1 -type f -exec chmod a-w {} +
find "$work/bbs" -mindepth 1 -type d -exec chmod a-w {} +

state() {
    (cd "$work/bbs" && find . -mindepth 1 ! -name TARNVEX.CFG -exec stat -c '%n %s %a %y %z' {} + |
        sort && find . -type f ! -name TARNVEX.CFG -exec md5sum {} + | sort)
}
before=$(state)
status=0
(cd "$work/elsewhere" && "$program" --init ../bbs >"$work/init.out") || status=$?
after=$(state)
find "$work/bbs" -mindepth 1 -type d -exec chmod u+w {} +
if [[ $status != 0 ]]; then
    echo "--init ended with status $status" >&2
    cat "$work/init.out" >&2
    exit 1
fi
if [[ ! -f $work/bbs/TARNVEX.CFG ]] || ! grep -q '^format maxng' "$work/bbs/TARNVEX.CFG"; then
    echo "--init wrote no TARNVEX.CFG for the folder" >&2
    exit 1
fi
if [[ -n $(ls -A "$work/elsewhere") ]]; then
    echo "--init wrote into the working directory:" >&2
    ls -A "$work/elsewhere" >&2
    exit 1
fi
if [[ $before != "$after" ]]; then
    echo "--init touched files:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
