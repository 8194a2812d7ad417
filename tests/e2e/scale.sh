#!/usr/bin/env bash
# The board fills a large screen: on a 1920x1080 display the program picks its scale, a cell
# of the table is at least 1.5 times its size with scale=1 in tarvik.conf, QT_SCALE_FACTOR=2
# wins over the program's own scale, and a whole game is played at the chosen scale.
APP_DIR=$1 SCREENS=$2
export TARVIK_XVFB_SCREEN=1920x1080x24
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
out=$("$PYTHON3" "$(dirname "$0")/lib/scalecheck.py" "$WORK" "$SCREENS/scale" "$CONF_HOME")
rc=$?
echo "$out"
[ $rc -eq 0 ] || exit $rc
scale=$(echo "$out" | awk '/^scale: / {print $2}')
[ -n "$scale" ] || fail "no scale measured"
use_scale auto
TARVIK_SCALE=$scale "$PYTHON3" "$(dirname "$0")/lib/fullgame.py" "$WORK" "$SCREENS/scale"
