#!/usr/bin/env bash
# Runs a test program as an ordinary account (uid and gid 65534), wherever the build folder lies.
# Usage: as_user.sh APP_DIR TEST_PROGRAM [ARGS...]
#
# Root writes in any folder, so rows about folders the player cannot write only mean something
# for another account. That account may not be able to enter the clone at all (under /root, or
# under a folder made by `mktemp -d`, both mode 0700), so the test program and the program folder
# are copied into a fresh folder of our own that it can reach, with a private HOME, runtime folder
# and temporary folder. No folder above the clone is touched.
# Run by an ordinary account, the test runs as it is: it already is such an account.
# Exit status 77 (a skip, for ctest) where no such folder can be made or the account cannot be
# taken, with the reason on stdout.
set -u
app=$1 exe=$2
shift 2

if [ "$(id -u)" != 0 ]; then
    echo "as_user: running as $(id -un) (uid $(id -u)), an ordinary account already"
    exec "$exe" "$@"
fi

skip() {
    echo "SKIP: $*"
    exit 77
}
user=65534
command -v setpriv >/dev/null || skip "setpriv is missing (Debian's util-linux), so the test cannot run as uid $user"
setpriv --reuid=$user --regid=$user --clear-groups true 2>/dev/null ||
    skip "this system does not let root take uid $user (setpriv failed)"

# The first temporary folder that the account can reach.
work=
for base in "${TMPDIR:-}" /tmp /var/tmp /dev/shm; do
    [ -n "$base" ] && [ -d "$base" ] || continue
    candidate=$(mktemp -d "$base/tarvik-user.XXXXXX" 2>/dev/null) || continue
    chmod 0755 "$candidate"
    if setpriv --reuid=$user --regid=$user --clear-groups test -x "$candidate"; then
        work=$candidate
        break
    fi
    echo "as_user: uid $user cannot enter $candidate (a folder above it is closed to it)"
    rm -rf "$candidate"
done
[ -n "$work" ] || skip "no temporary folder that uid $user can enter (tried \$TMPDIR, /tmp, /var/tmp, /dev/shm)"
trap 'rm -rf "$work"' EXIT

# What the test reads: the program folder and the test program (readable by all in our copy);
# what it writes: its own HOME, runtime and temporary folders.
cp -r "$app" "$work/app" || skip "cannot copy the program folder $app to $work"
mkdir "$work/bin"
cp "$exe" "$work/bin/" || skip "cannot copy $exe to $work"
chmod -R a+rX "$work/app" "$work/bin"
for d in home runtime tmp; do
    install -d -m 0700 -o $user -g $user "$work/$d"
done

echo "as_user: running $(basename "$exe") as uid $user in $work"
cd "$work" || exit 1
# The leak check is off (LeakSanitizer cannot stop the world of a process that changed its user),
# and its suppressions file lies in the clone.
setpriv --reuid=$user --regid=$user --clear-groups \
    env -u LSAN_OPTIONS -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
    TARVIK_APP_DIR="$work/app" "$work/bin/$(basename "$exe")" "$@"
rc=$?
exit $rc
