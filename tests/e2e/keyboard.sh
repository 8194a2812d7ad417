#!/usr/bin/env bash
# A whole game on a real X display with the keyboard alone: no mouse event at all.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
"$PYTHON3" "$(dirname "$0")/lib/keyboardgame.py" "$WORK" "$SCREENS/e2e-keyboard"
