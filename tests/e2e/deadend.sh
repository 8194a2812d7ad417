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

# Minimises a window the way the desktop does (once the window manager shows it as a normal
# window) and waits for it to come back: the window manager sets its state twice (Iconic, then
# Normal again), and it is normal at the end.
minimise_comes_back() {
    local win=$1 name=$2 what=$3 states
    wait_for "$PATIENCE" is_normal "$win" "$name" || fail "the $what is not shown as a normal window (state $(wm_state "$win"))"
    states=$(mktemp)
    # xprop prints the state at once, then every change.
    stdbuf -oL xprop -spy -id "$win" WM_STATE >"$states" 2>/dev/null &
    local spy=$!
    wait_for "$PATIENCE" grep -q 'window state' "$states" || fail "cannot watch the state of the $what"
    xdotool windowminimize "$win"
    wait_for "$PATIENCE" came_back "$states" ||
        fail "the minimised $what did not come back (states seen: $(awk '/window state/ {print $3}' "$states" | tr '\n' ' '))"
    kill "$spy" 2>/dev/null
    rm -f "$states"
    # The farewell ends the program by itself 3.5 s after it is shown: on a busy machine that
    # can come right after the window manager saw it back (Normal after Iconic, came_back).
    wait_for "$PATIENCE" normal_or_ended "$win" "$name" "${4:-}" ||
        fail "the $what came back, but not on screen (state $(wm_state "$win"))"
    echo "PASS: a minimised $what comes back"
}
# Shown as a normal window; with may_end, or gone with the program's end.
normal_or_ended() { is_normal "$1" "$2" || { [ "$3" = may_end ] && test -f "$WORK/rc"; }; }
# The states xprop saw: the one before the minimise, then one line for each change. xprop reads
# the state when it hears of the change, so a window that comes back at once may show Normal for
# both changes.
came_back() {
    local seen
    seen=$(awk '/window state/ {print $3}' "$1")
    [ "$(wc -l <<<"$seen")" -ge 3 ] && [ "$(tail -n 1 <<<"$seen")" = Normal ]
}

# --- the board, then the information screen while the board is hidden ---
start_recorded
to_board
minimise_comes_back "$BOARD" . board # its caption scrolls

xdotool mousemove --window "$BOARD" 41 529 click 1 # the information icon
wait_for "$PATIENCE" has_window "KORAND - Uw partner" || fail "the information screen did not appear"
info=$(window_named "KORAND - Uw partner")
minimise_comes_back "$info" "KORAND - Uw partner" "information screen"
wmctrl -ic "$info"
wait_for "$PATIENCE" eval '! has_window "KORAND - Uw partner"' || fail "closing the information screen did nothing"
wait_for "$PATIENCE" bash -c "xdotool search --onlyvisible --class tarvik | grep -qx $BOARD" ||
    fail "the board did not come back after closing the information screen"
echo "PASS: the close button of the information screen returns to the board"

# --- the top 10 and the farewell ---
xdotool mousemove --window "$BOARD" 241 529 click 1 # the closing icon
wait_for "$PATIENCE" has_window "EINDE van TARVIK" || fail "the closing question did not appear"
question=$(window_named "EINDE van TARVIK")
press_in "$question" Return # "Ja"
wait_for "$PATIENCE" has_window "DE TOP 10" || fail "the top-10 window did not appear"
top=$(window_named "DE TOP 10")
minimise_comes_back "$top" "DE TOP 10" "top-10 window"
shot deadend-top10-back

wmctrl -ic "$top"
wait_for "$PATIENCE" farewell_shown || fail "the close button of the top 10 did not lead to the farewell"
has_window "DE TOP 10" && fail "the top-10 window stayed after its close button"
echo "PASS: the close button of the top 10 acts as Sluiten"
farewell=$(xdotool search --onlyvisible --name '^  TARVIK\.$' | head -n 1)
minimise_comes_back "$farewell" '^  TARVIK\.$' "farewell" may_end
wait_for "$PATIENCE" test -f "$WORK/rc" || fail "the program did not end from the farewell"
APP_PID=

# --- the farewell's close button, at once: the program ends before its 3.5 s are over ---
start_recorded
to_board
xdotool mousemove --window "$BOARD" 241 529 click 1
wait_for "$PATIENCE" has_window "EINDE van TARVIK" || fail "the closing question did not appear"
question=$(window_named "EINDE van TARVIK")
press_in "$question" Escape # "Nee"
wait_for "$PATIENCE" farewell_shown || fail "the farewell did not appear"
farewell=$(xdotool search --onlyvisible --name '^  TARVIK\.$' | head -n 1)
closed=$(date +%s%N)
wmctrl -ic "$farewell"
# By itself the farewell ends the program 3.5 s after it is shown, which was before `closed`.
wait_for 3 test -f "$WORK/rc" || fail "the close button of the farewell did not end the program within 3 s"
took=$((($(date +%s%N) - closed) / 1000000))
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit status $(cat "$WORK/rc")"
APP_PID=
echo "PASS: the close button of the farewell ends the program with status 0 (${took} ms after the close)"
echo "PASS: deadend.sh"
