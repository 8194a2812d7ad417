#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
[ -x "$prefix/games/tarvik" ] || fail "no program in $prefix/games"
[ -f "$prefix/lib/games/tarvik/libtarvik_sound.so" ] || fail "no sound module in $prefix/lib/games/tarvik"
if [ "${TARVIK_WITH_SPEECH:-1}" = 1 ]; then
    [ -f "$prefix/lib/games/tarvik/libtarvik_speech.so" ] || fail "no speech module in $prefix/lib/games/tarvik"
fi
data="$prefix/share/games/tarvik"
for f in Beeld/tarviksteen6B.jpg Beeld/pup1.jpg Beeld/hond.gif Beeld/tarviksteen.gif \
         Geluid/goed.wav Geluid/fout.wav Geluid/cooleys.mid Data/Help.txt Data/scores1.dat; do
    [ -s "$data/$f" ] || fail "missing or empty: $f"
done
# The shipped top 10 is empty, whatever the build folder's own file holds.
[ "$(grep -c '^"",0,0' "$data/Data/scores1.dat")" = 10 ] || fail "the shipped top 10 is not empty"
desktop-file-validate "$prefix/share/applications/example.korand.Tarvik.desktop" || fail "desktop file"
grep -q "^Exec=$prefix/games/tarvik\$" "$prefix/share/applications/example.korand.Tarvik.desktop" \
    || fail "the desktop entry does not start the installed program"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/example.korand.Tarvik.metainfo.xml" \
    || fail "appstream metadata"
[ -s "$prefix/share/icons/hicolor/scalable/apps/example.korand.Tarvik.svg" ] || fail "no icon"
[ -s "$prefix/share/man/man6/tarvik.6.gz" ] || fail "no man page"
# The program starts from its place (no display: it must say so and stop).
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/games/tarvik" 2>&1)
echo "$out" | grep -q "no display" || fail "the program did not start: $out"
echo "PASS: install complete and valid"
