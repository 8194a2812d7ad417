#!/usr/bin/env bash
# The real program started in a German locale: the name question, the board, the closing question
# with its "Ja" and "Nein", the top 10 and the farewell come in German, and a language the
# program does not speak, asked for in tarvik.conf, is said on stderr while the locale's is used.
APP_DIR=$1 SCREENS=$2
source "$(dirname "$0")/lib/xsession.bash"
run_in_x "$@"
copy_app "$APP_DIR"
printf '[general]\nlanguage=tlh\n' >>"$CONF_HOME/tarvik/tarvik.conf"
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=

start_recorded
NAME_QUESTION="DEIN NAME IST"
to_board
shot language-de-board
# The closing icon: at (224, 512), 34 pixels square, in the board's client area.
xdotool mousemove --window "$BOARD" 241 529 click 1
wait_for "$PATIENCE" has_window "ENDE von TARVIK" || fail "the closing question is not in German"
shot language-de-closing
question=$(window_named "ENDE von TARVIK")
press_in "$question" Return # "Ja" is the default button.
wait_for "$PATIENCE" has_window "DIE TOP 10" || fail "the top 10 is not in German"
shot language-de-top10
press_in "$(window_named "DIE TOP 10")" Return
wait_for "$PATIENCE" farewell_shown || fail "the farewell screen did not appear"
wait_for "$PATIENCE" test -f "$WORK/rc" || fail "the program did not end by itself after the farewell"
[ "$(cat "$WORK/rc")" = 0 ] || fail "exit status $(cat "$WORK/rc")"
grep -q 'tarvik: tarvik.conf asks for the language "tlh"' "$WORK/stderr.log" ||
    fail "the unknown language was not said on stderr: $(cat "$WORK/stderr.log")"
echo "PASS: German name question, board, closing question, top 10 and farewell"
