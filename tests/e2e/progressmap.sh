#!/usr/bin/env bash
# A ten-exercise game on a real X display with the keyboard alone, then the child's map "Wat kan
# ik al?" opened from the board's seventh icon with the keyboard: the answers are in the progress
# file, and the map shows the sums of the game in their colours.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
"$PYTHON3" "$(dirname "$0")/lib/progressmapgame.py" "$WORK" "$SCREENS/e2e-progress"
