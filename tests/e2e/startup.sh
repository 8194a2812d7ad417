#!/usr/bin/env bash
# The real program on an X display: the splash, the name question, then the maximised board
# with its scrolling caption.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
start_app

wait_for "$PATIENCE" window_named "JE NAAM IS" || fail "the name question did not appear"
shot splash-name
to_board
geo=$(xdotool getwindowgeometry "$BOARD" | awk '/Geometry/ {print $2}')
t1=$(xdotool getwindowname "$BOARD")
caption_moved() { [ "$(xdotool getwindowname "$BOARD")" != "$t1" ]; }
wait_for "$PATIENCE" caption_moved || fail "caption does not scroll: '$t1'"
t2=$(xdotool getwindowname "$BOARD")
case "$t1$t2" in *TARVIK* | *ARVIK*) ;; *) fail "caption without the title: '$t1' '$t2'" ;; esac
shot board-real
kill -0 "$APP_PID" || fail "program ended early"
echo "PASS: board maximised ($geo), caption '$t1' -> '$t2'"
