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
    wait_for 15 has_window "JE NAAM IS" || fail "[$answer] the name question did not appear"
    local box
    box=$(window_named "JE NAAM IS")
    xdotool windowactivate --sync "$box" 2>/dev/null
    xdotool type --delay 40 "Pim"
    xdotool key Return
    wait_for 10 board_is_maximised || fail "[$answer] the board did not appear maximised"
    local board
    board=$(largest_window)

    # The closing icon: at (224, 512), 34 pixels square, in the board's client area.
    xdotool mousemove --window "$board" 241 529 click 1
    wait_for 5 has_window "EINDE van TARVIK" || fail "[$answer] the closing question did not appear"
    shot "closing-question-$answer"
    local question
    question=$(window_named "EINDE van TARVIK")
    if [ "$answer" = Ja ]; then
        # "Ja" is the default button.
        xdotool windowactivate --sync "$question" 2>/dev/null
        xdotool key Return
        wait_for 5 has_window "DE TOP 10" || fail "[Ja] the top-10 window did not appear"
        local top
        top=$(window_named "DE TOP 10")
        shot closing-top10
        wait_for 5 eval '! has_window "EINDE van TARVIK"' ||
            fail "[Ja] the question stayed open"
        # Enter presses "Sluiten".
        xdotool windowactivate --sync "$top" 2>/dev/null
        xdotool key Return
        wait_for 5 farewell_shown || { xdotool key --window "$top" Return; wait_for 5 farewell_shown; } ||
            fail "[Ja] the farewell screen did not appear after Sluiten"
    else
        # Escape gives "Nee".
        xdotool windowactivate --sync "$question" 2>/dev/null
        xdotool key Escape
        wait_for 5 farewell_shown || fail "[Nee] the farewell screen did not appear"
    fi
    shot "closing-farewell-$answer"
    has_window "DE TOP 10" && fail "[$answer] the top-10 window is still open"
    wait_for 10 test -f "$WORK/rc" || fail "[$answer] the program did not end within 10 s of the farewell"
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
