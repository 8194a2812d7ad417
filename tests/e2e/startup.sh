#!/usr/bin/env bash
# The real program on an X display: the splash, the name question, then the maximised board
# with its scrolling caption.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
start_app

wait_for 15 window_named "JE NAAM IS" || fail "the name question did not appear"
shot splash-name
box=$(window_named "JE NAAM IS")
xdotool windowactivate --sync "$box" 2>/dev/null
xdotool type --delay 40 "Pim"
xdotool key Return
wait_for 5 bash -c "! xdotool search --onlyvisible --name 'JE NAAM IS' | grep -q ." || fail "the name question stayed open"

wait_for 10 board_is_maximised
board=$(largest_window)
[ -n "$board" ] || fail "no board window"
geo=$(xdotool getwindowgeometry "$board" | awk '/Geometry/ {print $2}')
width=${geo%x*} height=${geo#*x}
[ "$width" -ge 1200 ] && [ "$height" -ge 900 ] || fail "board not maximised: $geo"
t1=$(xdotool getwindowname "$board")
sleep 1.3
t2=$(xdotool getwindowname "$board")
[ "$t1" != "$t2" ] || fail "caption does not scroll: '$t1'"
case "$t1$t2" in *TARVIK* | *ARVIK*) ;; *) fail "caption without the title: '$t1' '$t2'" ;; esac
shot board-real
kill -0 "$APP_PID" || fail "program ended early"
echo "PASS: board maximised ($geo), caption '$t1' -> '$t2'"
