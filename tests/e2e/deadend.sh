#!/usr/bin/env bash
# No dead end on a real desktop: the window manager's minimise and close buttons on the windows
# that stand alone on screen. A minimised top 10, farewell, information screen or board comes
# straight back; the close button of the top 10 acts as "Sluiten", that of the information
# screen as its agree button, and that of the farewell ends the program.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"

# Normal when the window is mapped and not iconified.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ {print $3}'; }
is_normal() { [ "$(wm_state "$1")" = Normal ] && xdotool search --onlyvisible --name "$2" | grep -qx "$1"; }

# Minimises a window the way the desktop does and waits for it to come back.
minimise_comes_back() {
    local win=$1 name=$2 what=$3
    xdotool windowminimize "$win"
    sleep 0.3
    wait_for 3 is_normal "$win" "$name" || fail "the minimised $what did not come back (state $(wm_state "$win"))"
    echo "PASS: a minimised $what comes back"
}

start_to_board() {
    start_recorded
    wait_for 15 has_window "JE NAAM IS" || fail "the name question did not appear"
    local box
    box=$(window_named "JE NAAM IS")
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool type --delay 40 "Pim"
    xdotool key Return
    wait_for 10 board_is_maximised || fail "the board did not appear maximised"
    BOARD=$(largest_window)
    BOARD_NAME=$(xdotool getwindowname "$BOARD")
}

# --- the board, then the information screen while the board is hidden ---
start_to_board
xdotool windowminimize "$BOARD"
sleep 0.3
wait_for 3 bash -c "[ \"\$(xprop -id $BOARD WM_STATE | awk '/window state/ {print \$3}')\" = Normal ]" ||
    fail "the minimised board did not come back"
echo "PASS: a minimised board comes back"

xdotool mousemove --window "$BOARD" 41 529 click 1 # the information icon
wait_for 5 has_window "KORAND - Uw partner" || fail "the information screen did not appear"
info=$(window_named "KORAND - Uw partner")
minimise_comes_back "$info" "KORAND - Uw partner" "information screen"
wmctrl -ic "$info"
wait_for 5 eval '! has_window "KORAND - Uw partner"' || fail "closing the information screen did nothing"
wait_for 5 bash -c "xdotool search --onlyvisible --class tarvik | grep -qx $BOARD" ||
    fail "the board did not come back after closing the information screen"
echo "PASS: the close button of the information screen returns to the board"

# --- the top 10 and the farewell ---
xdotool mousemove --window "$BOARD" 241 529 click 1 # the closing icon
wait_for 5 has_window "EINDE van TARVIK" || fail "the closing question did not appear"
question=$(window_named "EINDE van TARVIK")
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key Return # "Ja"
wait_for 5 has_window "DE TOP 10" || fail "the top-10 window did not appear"
top=$(window_named "DE TOP 10")
sleep 0.5
minimise_comes_back "$top" "DE TOP 10" "top-10 window"
shot deadend-top10-back

wmctrl -ic "$top"
wait_for 5 farewell_shown || fail "the close button of the top 10 did not lead to the farewell"
has_window "DE TOP 10" && fail "the top-10 window stayed after its close button"
echo "PASS: the close button of the top 10 acts as Sluiten"
farewell=$(xdotool search --onlyvisible --name '^  TARVIK\.$' | head -n 1)
minimise_comes_back "$farewell" '^  TARVIK\.$' "farewell"
wait_for 10 test -f "$WORK/rc" || fail "the program did not end from the farewell"
APP_PID=

# --- the farewell's close button, at once: the program ends well before its 3.5 s ---
start_to_board
xdotool mousemove --window "$BOARD" 241 529 click 1
wait_for 5 has_window "EINDE van TARVIK" || fail "the closing question did not appear"
question=$(window_named "EINDE van TARVIK")
xdotool windowactivate --sync "$question" 2>/dev/null
xdotool key Escape # "Nee"
wait_for 5 farewell_shown || fail "the farewell did not appear"
farewell=$(xdotool search --onlyvisible --name '^  TARVIK\.$' | head -n 1)
wmctrl -ic "$farewell"
wait_for 2 test -f "$WORK/rc" || fail "the close button of the farewell did not end the program"
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit status $(cat "$WORK/rc")"
APP_PID=
echo "PASS: the close button of the farewell ends the program with status 0"
echo "PASS: deadend.sh"
