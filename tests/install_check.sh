#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
prog="$prefix/lib/tarvik"
[ -x "$prog/tarvik" ] || fail "no program in $prog"
for f in Beeld/tarviksteen6B.jpg Beeld/pup1.jpg Beeld/hond.gif Beeld/tarviksteen.gif \
         Geluid/goed.wav Geluid/fout.wav Geluid/cooleys.mid Data/Help.txt Data/scores1.dat; do
    [ -s "$prog/$f" ] || fail "missing or empty: $f"
done
[ -x "$prefix/bin/tarvik" ] || fail "no launcher"
desktop-file-validate "$prefix/share/applications/example.korand.Tarvik.desktop" || fail "desktop file"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/example.korand.Tarvik.metainfo.xml" \
    || fail "appstream metadata"
[ -s "$prefix/share/icons/hicolor/scalable/apps/example.korand.Tarvik.svg" ] || fail "no icon"
# A second install keeps the player's score file.
printf '"Sanne",9,1\r\n' > "$prog/Data/scores1.dat"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "second install failed"
grep -q Sanne "$prog/Data/scores1.dat" || fail "a reinstall replaced the score file"
# The launcher starts the program from its folder (no display: it must say so and stop).
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tarvik" 2>&1)
echo "$out" | grep -q "no display" || fail "launcher did not reach the program: $out"
echo "PASS: install complete and valid"
