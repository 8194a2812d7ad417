#!/usr/bin/env bash
# The Debian package as a family gets it: built with CPack from this build, checked by lintian,
# unpacked into a read-only root and played by an ordinary user with a private HOME on a real X
# display. The player's name and answer must land in that HOME's top 10, with no error box, the
# animated picture moving, and nothing written under the unpacked root.
# Run by root, the game runs as uid 65534; run by an ordinary account, as that account. Everything
# it reaches lies in a fresh temporary folder of ours, so the clone may lie anywhere.
# Usage: package_check.sh BUILD_DIR SOURCE_DIR SCREENS_DIR
set -u
build=$1 src=$2 screens=$3
# The X display and the window manager, as the end-to-end tests have them.
source "$src/tests/e2e/lib/xsession.bash"
if [ -z "${TARVIK_IN_X:-}" ]; then
    tmp=$(mktemp -d)
    trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
    fail() { echo "FAIL: $*"; exit 1; }
    (cd "$build" && cpack -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack failed"; }
    deb=$(ls "$tmp"/out/tarvik_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || fail "no package made"
    echo "package: $(basename "$deb")"
    dpkg-deb -f "$deb" Section Depends Recommends
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"
    depends=$(dpkg-deb -f "$deb" Depends)
    for d in timgm6mb-soundfont fonts-liberation2 libqt6svg6 libqt6sql6-sqlite libqt6sql6-psql libqt6widgets6 libqt6charts6 libsdl2-mixer-2.0-0; do
        [[ $depends == *"$d"* ]] || fail "$d is no dependency"
    done
    # With the speech module, the voice is recommended, not required: a school without speech
    # installs the game.
    speech_files=()
    if [ "${TARVIK_WITH_SPEECH:-1}" = 1 ]; then
        speech_files=(usr/lib/games/tarvik/libtarvik_speech.so)
        [[ $depends == *libqt6texttospeech6* ]] || fail "libqt6texttospeech6 is no dependency"
        recommends=$(dpkg-deb -f "$deb" Recommends)
        for d in speech-dispatcher speech-dispatcher-espeak-ng qt6-speech-speechd-plugin; do
            [[ $recommends == *"$d"* ]] || fail "$d is not recommended"
            [[ $depends != *"$d"* ]] || fail "$d is a dependency, not a recommendation"
        done
    fi
    lintian --fail-on error --allow-root --tag-display-limit 0 "$deb" || fail "lintian reports errors"
    dpkg-deb -c "$deb" >"$tmp/contents"
    for f in usr/games/tarvik usr/lib/games/tarvik/libtarvik_sound.so "${speech_files[@]}" usr/share/games/tarvik/Beeld/tarviksteen.gif usr/share/games/tarvik/Geluid/cooleys.mid \
             usr/share/games/tarvik/Data/Help.txt usr/share/games/tarvik/Data/scores1.dat \
             usr/share/doc/tarvik/copyright usr/share/doc/tarvik/changelog.gz usr/share/man/man6/tarvik.6.gz \
             usr/share/applications/example.korand.Tarvik.desktop usr/share/metainfo/example.korand.Tarvik.metainfo.xml \
             usr/share/icons/hicolor/scalable/apps/example.korand.Tarvik.svg; do
        grep -q " \./$f\$" "$tmp/contents" || fail "the package lacks /$f"
    done

    root="$tmp/root"
    dpkg-deb -x "$deb" "$root"
    chmod -R a-w "$root"
    find "$root" -printf '%p %s %T@\n' | sort >"$tmp/before"
    home="$tmp/home"
    mkdir -p "$home"
    chmod 755 "$tmp"
    export TARVIK_ROOT=$root TARVIK_HOME=$home TARVIK_IN_X=1
    # A display number of its own (set by ctest) keeps clear of `xvfb-run -a` elsewhere.
    xvfb 1280x1024x24 bash "$0" "$@" || fail "the game from the package"
    find "$root" -printf '%p %s %T@\n' | sort >"$tmp/after"
    diff "$tmp/before" "$tmp/after" || fail "something was written under the unpacked root"
    echo "PASS: package built, lintian without errors, played by an ordinary user from a read-only root"
    exit 0
fi

# Inside the X display: a window manager, then the game as an ordinary user with the private HOME.
work=$(mktemp -d)
chmod 755 "$work"
trap 'kill ${WM_PID:-} 2>/dev/null' EXIT
start_wm "$work/openbox.log" || echo "$WM_ERROR"
cp "$XAUTHORITY" "$TARVIK_HOME/.Xauthority"
# Scale 1, so that the layout's pixels are the screen's.
mkdir -p "$TARVIK_HOME/.config/tarvik"
printf '[display]\nscale=1\n' >"$TARVIK_HOME/.config/tarvik/tarvik.conf"
as_player=
if [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$TARVIK_HOME"
    as_player="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
cmd="$as_player env -i HOME=$TARVIK_HOME DISPLAY=$DISPLAY \
XAUTHORITY=$TARVIK_HOME/.Xauthority PATH=/usr/bin:/bin QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
ASAN_OPTIONS=detect_leaks=0 $TARVIK_ROOT/usr/games/tarvik"
TARVIK_CMD=$cmd TARVIK_SCORES=$TARVIK_HOME/.local/share/tarvik/scores1.dat TARVIK_EXERCISES=1 \
    "$PYTHON3" "$src/tests/e2e/lib/fullgame.py" "$work" "$screens/package"
rc=$?
rm -rf "$work"
exit $rc
