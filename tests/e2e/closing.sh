#!/usr/bin/env bash
# The real program to its end through the closing icon, twice: "Ja" (the top 10, then "Sluiten"
# with Enter) and "Nee" (straight to the farewell). Each time the farewell screen must show and
# the process must end by itself with exit status 0.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"

run_case() {
    local answer=$1
    start_recorded
    to_board "$answer"

    # The closing icon: at (224, 512), 34 pixels square, in the board's client area.
    xdotool mousemove --window "$BOARD" 241 529 click 1
    wait_for "$PATIENCE" has_window "EINDE van TARVIK" || fail "[$answer] the closing question did not appear"
    shot "closing-question-$answer"
    local question
    question=$(window_named "EINDE van TARVIK")
    if [ "$answer" = Ja ]; then
        press_in "$question" Return # "Ja" is the default button.
        wait_for "$PATIENCE" has_window "DE TOP 10" || fail "[Ja] the top-10 window did not appear"
        local top
        top=$(window_named "DE TOP 10")
        shot closing-top10
        wait_for "$PATIENCE" eval '! has_window "EINDE van TARVIK"' || fail "[Ja] the question stayed open"
        press_in "$top" Return # Enter presses "Sluiten".
        wait_for "$PATIENCE" farewell_shown || fail "[Ja] the farewell screen did not appear after Sluiten"
    else
        press_in "$question" Escape # Escape gives "Nee".
        wait_for "$PATIENCE" farewell_shown || fail "[Nee] the farewell screen did not appear"
    fi
    shot "closing-farewell-$answer"
    has_window "DE TOP 10" && fail "[$answer] the top-10 window is still open"
    wait_for "$PATIENCE" test -f "$WORK/rc" || fail "[$answer] the program did not end by itself after the farewell"
    local rc
    rc=$(cat "$WORK/rc")
    [ "$rc" = 0 ] || fail "[$answer] exit status $rc"
    APP_PID=
    echo "PASS: [$answer] farewell shown, program ended by itself with status 0"
}

before=$(md5sum "$WORK/Data/scores1.dat" 2>/dev/null)
run_case Ja
run_case Nee
after=$(md5sum "$WORK/Data/scores1.dat" 2>/dev/null)
[ "$before" = "$after" ] || fail "closing without an answer changed the score file"
echo "PASS: closing.sh"
