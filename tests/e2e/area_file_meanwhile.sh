#!/usr/bin/env bash
# What happens to the area file beside a run: an editor's save while the run reads its area list
# (a FIFO this script feeds when it likes), saves that never stop, and two runs on one file.
#
#   area_file_meanwhile.sh PROGRAM FIXTURE_DIR WORK_DIR
set -uo pipefail
# Each case runs in a folder of its own.
program=$(realpath "$1")
fixture=$(realpath "$2")
work=$(realpath -m "$3")
areas=ng/config/areas/msg/areas.toml
failures=0

fail() {
    echo "$case: $*" >&2
    failures=$((failures + 1))
}

# A fresh copy of the fixture with the area list as a FIFO: setup NAME.
setup() {
    case=$1
    dir=$work/$case
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -R "$fixture/." "$dir/"
    cd "$dir" || exit 1
    mkfifo FIDO.FIFO
}

# Starts the program in the background: start NAME ARGUMENTS...; its pid in pid_NAME.
start() {
    local name=$1
    shift
    "$program" "$@" >"$name.out" 2>"$name.err" &
    printf -v "pid_$name" '%s' $!
}

# Waits (10 s at most) for a run to open the area list, which it does after reading its area
# file, runs the shell command COMMAND meanwhile, then gives the run its list: during_read
# COMMAND.
during_read() {
    timeout 10 bash -c 'exec 4>FIDO.FIFO; '"$1"'; cat FIDO.LST >&4' ||
        fail "no run opened the area list"
}

# As during_read, in the background, the list given only once the file `release` exists; the
# run holds the area file's lock meanwhile. Returns once the run has opened the list.
hold_list() {
    rm -f opened release
    timeout 20 bash -c 'exec 4>FIDO.FIFO; touch opened
        while [[ ! -e release ]]; do sleep 0.05; done; cat FIDO.LST >&4' &
    holder=$!
    for _ in $(seq 200); do
        [[ -e opened ]] && return
        sleep 0.05
    done
    fail "no run opened the area list"
}

release_list() {
    touch release
    wait "$holder"
}

# Waits for the run NAME and checks its status: finish NAME STATUS.
finish() {
    local pid_var=pid_$1
    wait "${!pid_var}"
    local status=$?
    [[ $status == "$2" ]] || fail "$1 ended with status $status, expected $2: $(cat "$1.out" "$1.err")"
}

no_files_left() {
    [[ -z $(ls ng/config/areas/msg | grep -v -e '^areas.toml$' -e '^areas.toml.tarnvex$') ]] ||
        fail "files left: $(ls ng/config/areas/msg)"
}

# 1. An editor's save while the run reads its area list (written beside, renamed into place, as
# editors do): the run reads the file again, the save stays, and the console says it once.
setup save-during-the-run
start a -vFIDO.CFG
during_read "cp $areas saved.toml; echo '# gespeichert waehrend des Laufs' >>saved.toml; mv saved.toml $areas"
during_read true
finish a 0
grep -q '^# gespeichert waehrend des Laufs$' "$areas" || fail "the save is lost"
grep -q '^tag = "TECHNIK.GER"$' "$areas" || fail "the run's areas are missing"
grep -q '^Warning: ng/config/areas/msg/areas.toml waehrend des Laufs geaendert - neu gelesen (Versuch 2 von 3) !$' a.out ||
    fail "no word of the second read: $(cat a.out)"
[[ $(grep -c 'Area: FIDO.GER' a.out) == 1 ]] || fail "the second read shows its progress again"
[[ $(grep -c 'OHNE.TEXT hat keine Beschreibung' a.out) == 1 ]] ||
    fail "the second read repeats a warning: $(cat a.out)"
[[ $(grep -c 'OHNE.TEXT hat keine Beschreibung' TARNVEX.LOG) == 2 ]] ||
    fail "the log does not hear both reads: $(cat TARNVEX.LOG)"
no_files_left

# 2. Maximus 2: a change in place, of the same size in the same file, is a change too.
setup change-in-place-max2
start first -vMAX2.CFG
during_read true
finish first 0
cp ECHOS.CTL ECHOS.CTL.first
start a -vMAX2.CFG
during_read "printf X | dd of=ECHOS.CTL bs=1 seek=1 conv=notrunc status=none"
during_read true
finish a 0
cmp -s ECHOS.CTL ECHOS.CTL.first || fail "ECHOS.CTL is not the run's output"
grep -q '^Warning: ECHOS.CTL waehrend des Laufs geaendert - neu gelesen (Versuch 2 von 3) !$' a.out ||
    fail "the change in place went unseen: $(cat a.out)"

# 3. A file saved during every read: the last save stays, status 12.
setup saves-without-end
start a -vFIDO.CFG
for attempt in 1 2 3; do
    during_read "echo '# Speicherung $attempt' >>$areas"
done
finish a 12
cp "$fixture/$areas" expected.toml
printf '# Speicherung %s\n' 1 2 3 >>expected.toml
cmp -s "$areas" expected.toml || fail "areas.toml is not the last save"
grep -q '(Versuch 3 von 3) !$' a.out || fail "no word of the third read: $(cat a.out)"
grep -q '^ERROR : 12 ECHOCTL waehrend des Laufs geaendert - neuere Datei bleibt!$' a.out ||
    fail "no error line: $(cat a.out)"
grep -q '^tarnvex: ECHOCTL ng/config/areas/msg/areas.toml: changed by another program during the run, 3 times in a row; the newer file stays' a.err ||
    fail "no reason on standard error: $(cat a.err)"
no_files_left

# 4. Two configurations on one file at once: the second waits for the first, and both
# divisions end up in the file; a dry run meanwhile waits for nobody.
setup two-configurations
start a -vFIDO.CFG
hold_list
start b -vLOKAL.CFG
timeout 5 "$program" -vLOKAL.CFG -n >dry.out 2>&1 || fail "the dry run beside the run failed"
sleep 0.3
kill -0 "$pid_b" 2>/dev/null || fail "the second run did not wait: $(cat b.out)"
release_list
finish a 0
finish b 0
for tag in FIDO.GER TECHNIK.GER LOKAL.NEWS; do
    grep -q "^tag = \"$tag\"\$" "$areas" || fail "$tag is missing"
done
grep -q '^key = "haus"$' "$areas" || fail "the sysop's division is missing"
grep -q 'waehrend des Laufs geaendert' a.out b.out && fail "a run read its file twice"
no_files_left

# 5. A run that would wait longer than it may: status 13, nothing written.
setup held-beyond-the-wait
start a -vFIDO.CFG
hold_list
TARNVEX_LOCK_WAIT=1 timeout 10 "$program" -vLOKAL.CFG >b.out 2>b.err
status=$?
[[ $status == 13 ]] || fail "the waiting run ended with status $status, expected 13: $(cat b.out)"
grep -q '^ERROR : 13 ECHOCTL von einem anderen Lauf gesperrt - nichts geschrieben!$' b.out ||
    fail "no error line: $(cat b.out)"
grep -q '^tarnvex: ECHOCTL ng/config/areas/msg/areas.toml: another run of TARNVEX holds the lock on ng/config/areas/msg/ for more than 1 s' b.err ||
    fail "no reason on standard error: $(cat b.err)"
cmp -s "$areas" "$fixture/$areas" || fail "the waiting run changed areas.toml"
release_list
finish a 0
grep -q '^tag = "LOKAL.NEWS"$' "$areas" && fail "the waiting run wrote its areas"

# 6. A later night, along the record of the night before: a hand edit inside one of the run's
# tables, saved while the run reads its list, is read with the file again and stays.
setup later-night-edit-during-the-run
start first -vFIDO.CFG
during_read true
finish first 0
[[ -f $areas.tarnvex ]] || fail "the first night wrote no record"
cp "$areas" first.toml
start a -vFIDO.CFG
during_read "sed '/^tag = \"TECHNIK.GER\"\$/,/^path = /s|^path = .*|path = \"/von/hand\"|' $areas >saved.toml; mv saved.toml $areas"
during_read true
finish a 0
grep -q '^path = "/von/hand"$' "$areas" || fail "the hand edit is lost: $(cat "$areas")"
grep -q '^tag = "FIDO.GER"$' "$areas" || fail "the run's areas are missing"
grep -q '(Versuch 2 von 3) !$' a.out || fail "no word of the second read: $(cat a.out)"
grep -q 'ECHOAREA TECHNIK.GER von Hand geaendert - bleibt so !' a.out TARNVEX.LOG ||
    fail "the hand edit is not said: $(cat a.out)"
# The nights after, along the record the run wrote: the file stays as it is. (The record
# places the renumbered table again only the night after: its empty color_support counts as
# the sysop's key kept.)
cp "$areas" second.toml
start b -vFIDO.CFG
during_read true
finish b 0
cmp -s "$areas" second.toml || fail "the night after changed areas.toml"
cp "$areas.tarnvex" third.tarnvex
start c -vFIDO.CFG
during_read true
finish c 0
cmp -s "$areas" second.toml || fail "the second night after changed areas.toml"
cmp -s "$areas.tarnvex" third.tarnvex || fail "the second night after changed the record"
no_files_left

((failures == 0))
