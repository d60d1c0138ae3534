#!/usr/bin/env bash
# Runs the program on the example BBS where the system works against it, and checks that the run
# still ends with its own status and message, the right ECHOS.CTL and no file left over.
#
#   hostile_places.sh PROGRAM INJECTOR WORK_DIR EXAMPLES_DIR CASE
#
# Cases that need root (to give files to other users) exit 77, which CTest counts as skipped.
set -uo pipefail

program=$1 injector=$2 work=$3 examples=$4 case=$5
rm -rf "$work"
mkdir -p "$work"
chmod 0755 "$work"
skip=77

die() {
    echo "$case: $*" >&2
    exit 1
}

need_root() {
    if ((EUID != 0)); then
        echo "$case: only root can give files to other users; skipped"
        exit $skip
    fi
}

# A fresh copy of the example BBS with an old ECHOS.CTL: setup DIR
setup() {
    rm -rf "$1"
    mkdir -p "$1"
    cp -R "$examples/." "$1/"
    rm -f "$1/ECHOS.CTL"
    printf '%% an older ECHOS.CTL\r\n' >"$1/ECHOS.CTL"
    cp "$1/ECHOS.CTL" "$work/old"
}

# The program in DIR, its console in $out and its status in $status: run DIR [PREFIX...], with
# PREFIX a command that runs the program (env, setpriv) and $limit a file size limit in KiB.
run() {
    local dir=$1
    shift
    out=$(cd "$dir" && if [[ -n ${limit:-} ]]; then ulimit -f "$limit"; fi && exec "$@" "$program" 2>&1)
    status=$?
}

expect_status() {
    ((status == $1)) || die "status $status, expected $1; console:"$'\n'"$out"
}

expect_no_temporary() {
    local left
    left=$(cd "$1" && ls -A | grep '\.tmp' || true)
    [[ -z $left ]] || die "temporary files left: $left"
}

# What a run without any of this writes.
setup "$work/clean"
run "$work/clean"
expect_status 0
reference="$work/clean/ECHOS.CTL"

bbs="$work/bbs"
setup "$bbs"
case $case in
    console-gone)
        # The console's reader has gone before the first line: every console write fails
        # (EPIPE), and the run still completes its file.
        mkfifo "$work/console"
        exec 3<>"$work/console" 4>"$work/console" 3<&-
        (cd "$bbs" && exec "$program" >&4 2>&4)
        status=$?
        exec 4>&-
        out=""
        expect_status 255
        cmp -s "$bbs/ECHOS.CTL" "$reference" || die "ECHOS.CTL is not complete"
        expect_no_temporary "$bbs"
        ;;
    size-limit-output)
        # `ulimit -f` counts in KiB in bash; the new ECHOS.CTL is larger than 4 KiB.
        (($(stat -c %s "$reference") > 4096)) || die "the example's ECHOS.CTL is too small"
        limit=4 run "$bbs"
        expect_status 3
        grep -q 'ERROR : 3 ' <<<"$out" || die "no error line: $out"
        cmp -s "$bbs/ECHOS.CTL" "$work/old" || die "the old ECHOS.CTL was not kept"
        expect_no_temporary "$bbs"
        ;;
    size-limit-log)
        # A log already over the limit takes no line; the area control file is within it.
        printf '\nlog TARNVEX.LOG\n' >>"$bbs/TARNVEX.CFG"
        head -c 20000 /dev/zero | tr '\0' x >"$bbs/TARNVEX.LOG"
        cp "$bbs/TARNVEX.LOG" "$work/log"
        limit=16 run "$bbs"
        expect_status 0
        grep -q '^Warning: LOG TARNVEX.LOG kann nicht geschrieben werden !' <<<"$out" ||
            die "no warning for the log: $out"
        cmp -s "$bbs/ECHOS.CTL" "$reference" || die "ECHOS.CTL was not updated"
        cmp -s "$bbs/TARNVEX.LOG" "$work/log" || die "the log changed"
        expect_no_temporary "$bbs"
        # Quiet, the summary comes last: it counts the one warning, the log's, and names no log.
        limit=16 run "$bbs" sh -c 'exec "$0" -q'
        expect_status 0
        summary=$(tail -n 1 <<<"$out")
        [[ $summary == 'TARNVEX: '*' 1 Warnung, '* && $summary != *', Log '* ]] ||
            die "the summary, after the log's warning: $out"
        ;;
    group-kept)
        # A runner who may not keep the owner still keeps the group, by which the BBS reads.
        need_root
        chown 4321:8765 "$bbs/ECHOS.CTL"
        chmod 0660 "$bbs/ECHOS.CTL"
        run "$bbs" env LD_PRELOAD="$injector" TARNVEX_FAULT_NOT_ROOT=1
        expect_status 0
        cmp -s "$bbs/ECHOS.CTL" "$reference" || die "ECHOS.CTL was not updated"
        [[ $(stat -c %u:%g:%a "$bbs/ECHOS.CTL") == 0:8765:660 ]] ||
            die "owner, group, mode: $(stat -c %u:%g:%a "$bbs/ECHOS.CTL"), expected 0:8765:660"

        # The same as a real ordinary user in that group, where one can reach the directory.
        if command -v setpriv >/dev/null &&
            setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$bbs" -a -x "$program"; then
            setup "$bbs"
            chown 65534 "$bbs"
            chown 0:8765 "$bbs/ECHOS.CTL"
            chmod 0660 "$bbs/ECHOS.CTL"
            run "$bbs" setpriv --reuid=65534 --regid=65534 --groups=8765
            expect_status 0
            [[ $(stat -c %u:%g:%a "$bbs/ECHOS.CTL") == 65534:8765:660 ]] ||
                die "as a member of the group: $(stat -c %u:%g:%a "$bbs/ECHOS.CTL")"
        fi
        expect_no_temporary "$bbs"
        ;;
    strays-of-others)
        # Names like those of this program's temporary files, but another user's: root's run
        # leaves them; its own are removed.
        need_root
        printf 'theirs\n' >"$bbs/ECHOS.CTL.tmp000001"
        chown 4321 "$bbs/ECHOS.CTL.tmp000001"
        printf 'a run that died\n' >"$bbs/ECHOS.CTL.tmp000002"
        run "$bbs"
        expect_status 0
        [[ -f $bbs/ECHOS.CTL.tmp000001 ]] || die "another user's file was removed"
        [[ ! -e $bbs/ECHOS.CTL.tmp000002 ]] || die "the stray of a run that died stayed"
        ;;
    link-in-shared-directory)
        # In a directory like /tmp, a link another user planted is not followed; one's own is.
        need_root
        chmod 1777 "$bbs"
        printf 'not for the BBS\n' >"$work/victim"
        cp "$work/victim" "$work/victim.before"
        rm "$bbs/ECHOS.CTL"
        ln -s ../victim "$bbs/ECHOS.CTL"
        chown -h 4321 "$bbs/ECHOS.CTL"
        run "$bbs"
        expect_status 3
        grep -q 'ERROR : 3 ' <<<"$out" || die "no error line: $out"
        cmp -s "$work/victim" "$work/victim.before" || die "the planted link was followed"
        [[ -L $bbs/ECHOS.CTL ]] || die "the link was replaced"
        expect_no_temporary "$bbs"

        chown -h 0 "$bbs/ECHOS.CTL"
        run "$bbs"
        expect_status 0
        cmp -s "$work/victim" "$reference" || die "the runner's own link was not followed"
        [[ -L $bbs/ECHOS.CTL ]] || die "the runner's own link was replaced"
        expect_no_temporary "$bbs"
        ;;
    link-on-the-way)
        # A directory on the way to ECHOS.CTL or to the log that another user planted as a link
        # in a shared directory is not followed; the runner's own is.
        need_root
        mkdir -m 1777 "$work/shared"
        mkdir -m 0700 "$work/private"
        printf 'root only\n' >"$work/private/ECHOS.CTL"
        printf 'root only\n' >"$work/private/TARNVEX.LOG"
        cp -R "$work/private" "$work/private.before"
        ln -s ../private "$work/shared/bbs"
        chown -h 4321 "$work/shared/bbs"
        cp "$bbs/TARNVEX.CFG" "$work/config"
        printf '\nlog %s\n' "$work/shared/bbs/TARNVEX.LOG" >>"$bbs/TARNVEX.CFG"
        run "$bbs"
        expect_status 0
        grep -q "^Warning: LOG $work/shared/bbs/TARNVEX.LOG kann nicht geschrieben werden !" <<<"$out" ||
            die "no warning for the log: $out"
        cmp -s "$bbs/ECHOS.CTL" "$reference" || die "ECHOS.CTL was not updated"

        cp "$work/config" "$bbs/TARNVEX.CFG"
        printf '\nechoctl %s\n' "$work/shared/bbs/ECHOS.CTL" >>"$bbs/TARNVEX.CFG"
        run "$bbs"
        expect_status 3
        grep -q 'ERROR : 3 ' <<<"$out" || die "no error line: $out"
        diff -r "$work/private" "$work/private.before" >/dev/null || die "the planted link was followed"
        expect_no_temporary "$work/private"

        chown -h 0 "$work/shared/bbs"
        run "$bbs"
        expect_status 0
        cmp -s "$work/private/ECHOS.CTL" "$reference" || die "the runner's own link was not followed"
        expect_no_temporary "$work/private"
        ;;
    links-below-shared-directory | runners-links-below-shared-directory)
        # A stranger made folders one and two deep in a sticky folder like /tmp and planted
        # links there to root's files as ECHOS.CTL and as the log: root's run follows none of
        # them and writes nothing through them. The same links as the runner's are followed.
        need_root
        stranger=65534
        owner=$stranger
        [[ $case == runners-* ]] && owner=0
        shared="$work/tmp"
        mkdir -m 1777 "$shared"
        cp "$bbs/TARNVEX.CFG" "$work/config"
        for deep in one one/two; do
            up=../..
            [[ $deep == one/two ]] && up=../../..
            rm -rf "${shared:?}/one" "$work/etc"
            mkdir -p "$work/etc" "$shared/$deep"
            chown -R $stranger "$shared/one"
            printf 'root:x:0:0:root:/root:/bin/sh\n' >"$work/etc/passwd"
            printf 'root:*:19000:0:99999:7:::\n' >"$work/etc/shadow"
            (cd "$work/etc" && sha256sum passwd shadow >"$work/sums")
            ln -s "$work/etc/passwd" "$shared/$deep/ECHOS.CTL"
            ln -s "$up/etc/shadow" "$shared/$deep/TARNVEX.LOG"
            chown -h $owner "$shared/$deep/ECHOS.CTL" "$shared/$deep/TARNVEX.LOG"
            cp "$work/config" "$bbs/TARNVEX.CFG"
            printf '\nechoctl %s\nlog %s\n' "$shared/$deep/ECHOS.CTL" "$shared/$deep/TARNVEX.LOG" \
                >>"$bbs/TARNVEX.CFG"
            run "$bbs"
            if ((owner == 0)); then
                expect_status 0
                cmp -s "$work/etc/passwd" "$reference" || die "$deep: the runner's link was not followed"
                grep -q 'Begin' "$work/etc/shadow" || die "$deep: the runner's link to the log was not followed"
            else
                expect_status 3
                grep -q '^ERROR : 3 ' <<<"$out" || die "$deep: no error line: $out"
                grep -qF "link $shared/$deep/ECHOS.CTL belongs to user $stranger, neither the runner nor root, and is not followed: run as that user or replace the link" <<<"$out" ||
                    die "$deep: the reason does not name the link and its owner: $out"
                grep -qF "Warning: LOG $shared/$deep/TARNVEX.LOG kann nicht geschrieben werden !" <<<"$out" ||
                    die "$deep: no warning for the log: $out"
                (cd "$work/etc" && sha256sum --quiet -c "$work/sums") >/dev/null ||
                    die "$deep: something was written through a planted link"
            fi
            [[ -L $shared/$deep/ECHOS.CTL && -L $shared/$deep/TARNVEX.LOG ]] || die "$deep: a link was replaced"
            expect_no_temporary "$shared/$deep"
            expect_no_temporary "$work/etc"
        done

        # An ordinary runner's own links there are followed too, where one can reach the files.
        if [[ $case == runners-* ]] && command -v setpriv >/dev/null &&
            setpriv --reuid=$stranger --regid=$stranger --clear-groups test -r "$bbs/TARNVEX.CFG" -a -x "$program"; then
            chown -R $stranger "$work/etc"
            chown -h $stranger "$shared/$deep/ECHOS.CTL" "$shared/$deep/TARNVEX.LOG"
            printf 'old\n' >"$work/etc/passwd"
            run "$bbs" setpriv --reuid=$stranger --regid=$stranger --clear-groups
            expect_status 0
            cmp -s "$work/etc/passwd" "$reference" || die "an ordinary runner's own link was not followed"
            [[ $(stat -c %u "$work/etc/passwd") == "$stranger" ]] || die "the file changed its owner"
        fi
        ;;
    *)
        die "unknown case"
        ;;
esac
echo "$case: passed"
