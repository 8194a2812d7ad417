#!/usr/bin/env bash
# The progress file's modes, as real accounts see them, with umask 022:
#  - the account's own file (~/.local/share/tarvik/progress.sqlite): folders 0700, the file and
#    SQLite's -wal and -shm 0600, and a folder and file made wider before are narrowed;
#  - a shared file in a folder set up for a group (2775): made 0660 in the group, so that a
#    second account of the group records into it too, and both answers are kept.
# Usage: file_modes.sh TEST_PROGRAM (tst_progressstore, whose --record child records answers)
# Runs as root, taking uid 65534 and a free uid with setpriv; exit status 77 (a skip) where
# that cannot be done, with the reason.
set -u
exe=$1
skip() {
    echo "SKIP: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}
[ "$(id -u)" = 0 ] || skip "two accounts are needed, and only root can take them"
command -v setpriv >/dev/null || skip "setpriv is missing (Debian's util-linux)"
command -v python3 >/dev/null || skip "python3 is missing (it reads the file)"
one=65534
setpriv --reuid=$one --regid=$one --clear-groups true 2>/dev/null || skip "this system does not let root take uid $one"
# A second account and a group of the test's own: ids that no account or group has.
two= group=
for id in $(seq 47000 47200); do
    [ -z "$two" ] && ! getent passwd "$id" >/dev/null && two=$id && continue
    [ -z "$group" ] && ! getent group "$id" >/dev/null && group=$id
    [ -n "$two" ] && [ -n "$group" ] && break
done
[ -n "$two" ] && [ -n "$group" ] || skip "no free uid and gid from 47000 to 47200"

work=
for base in "${TMPDIR:-}" /tmp /var/tmp /dev/shm; do
    [ -n "$base" ] && [ -d "$base" ] || continue
    candidate=$(mktemp -d "$base/tarvik-modes.XXXXXX" 2>/dev/null) || continue
    chmod 0755 "$candidate"
    if setpriv --reuid=$one --regid=$one --clear-groups test -x "$candidate"; then
        work=$candidate
        break
    fi
    rm -rf "$candidate"
done
[ -n "$work" ] || skip "no temporary folder that uid $one can enter"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" && cp "$exe" "$work/bin/" && chmod -R a+rX "$work/bin" || skip "cannot copy $exe"
prog=$work/bin/$(basename "$exe")
install -d -m 0700 -o $one -g $one "$work/home1"
install -d -m 0700 -o $two -g $two "$work/home2"

# as UID HOME ARGS...: the test program's --record child as that account (in the test's group
# too), umask 022.
as() {
    local uid=$1 home=$2
    shift 2
    setpriv --reuid="$uid" --regid="$uid" --groups="$group" \
        env -i PATH=/usr/bin:/bin HOME="$home" ASAN_OPTIONS=detect_leaks=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 sh -c 'umask 022; exec "$@"' sh "$prog" --record "$@"
}
mode() { stat -c %a "$1"; }
expect_mode() {
    [ "$(mode "$1")" = "$2" ] || fail "$1 has mode $(mode "$1"), not $2"
    echo "ok: $1 $2"
}

# The account's own file.
own=$work/home1/.local/share/tarvik/progress.sqlite
as $one "$work/home1" "$own" Pim 1 >/dev/null || fail "uid $one could not record into $own"
for d in .local .local/share .local/share/tarvik; do
    expect_mode "$work/home1/$d" 700
done
expect_mode "$own" 600
# While a program has it open, SQLite's files beside it have the file's mode.
coproc RECORDER { as $one "$work/home1" "$own" Sanne 0; }
# Bash unsets RECORDER_PID as soon as it reaps the coprocess: kept here for the kill and the wait.
recorder=$RECORDER_PID
read -r -t 60 first <&"${RECORDER[0]}" || fail "the recording program printed nothing"
expect_mode "$own-wal" 600
expect_mode "$own-shm" 600
kill "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
# Made wider by hand: narrowed at the next open.
chmod 0755 "$work/home1/.local/share/tarvik"
chmod 0644 "$own"
as $one "$work/home1" "$own" Pim 1 >/dev/null || fail "uid $one could not record again"
expect_mode "$work/home1/.local/share/tarvik" 700
expect_mode "$own" 600

# A shared file in a folder set up as the README says (group-writable, set-group-ID).
install -d -m 2775 -g "$group" "$work/shared"
shared=$work/shared/progress.sqlite
as $one "$work/home1" "$shared" Een 1 >/dev/null || fail "uid $one could not record into $shared"
expect_mode "$shared" 660
[ "$(stat -c %g "$shared")" = "$group" ] || fail "$shared is not in the group $group"
as $two "$work/home2" "$shared" Twee 1 >/dev/null || fail "uid $two could not record into $shared"
players=$(python3 -c 'import sqlite3, sys
print(",".join(r[0] for r in sqlite3.connect(sys.argv[1]).execute("select player from answers order by id")))' "$shared")
[ "$players" = "Een,Twee" ] || fail "the shared file holds $players, not Een,Twee"
echo "ok: both accounts' answers are in $shared"
