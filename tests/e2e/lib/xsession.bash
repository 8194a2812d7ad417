# Shared by the real-window tests: run the body on a private Xvfb display with openbox,
# start the program from a copy of its folder, and small polling helpers.
# Usage in a test: source this file, then `run_in_x "$@"` at the top.
# Every wait is for something the program shows, bounded by PATIENCE seconds: on a loaded machine
# the program is slow, never wrong. A failure lists the program's windows as they were and keeps
# a screenshot of that moment, <test>-failure.png, in the screenshot folder.
# The screen is 1280x1024 unless TARVIK_XVFB_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH). The
# program runs at scale 1 (scale=1 in a private tarvik.conf), so the tests' coordinates are the
# layout's pixels; TARVIK_E2E_SCALE=auto leaves the scale to the program.

PATIENCE=60
# The game drivers run on Debian's python3, which has python3-xlib (tools/deps.sh) to read the
# screen; any other python3 reads it through ImageMagick, more slowly.
PYTHON3=/usr/bin/python3
[ -x "$PYTHON3" ] || PYTHON3=python3

run_in_x() {
    if [ -z "${TARVIK_IN_X:-}" ]; then
        export TARVIK_IN_X=1
        xvfb "${TARVIK_XVFB_SCREEN:-1280x1024x24}" bash "$0" "$@"
        exit $?
    fi
    CONF_HOME=$(mktemp -d)
    trap 'kill $WM_PID 2>/dev/null; [ -n "${APP_PID:-}" ] && kill $APP_PID 2>/dev/null; rm -rf "${WORK:-/nonexistent}" "$CONF_HOME"' EXIT
    export XDG_CONFIG_HOME=$CONF_HOME XDG_DATA_HOME=$CONF_HOME/data
    use_scale "${TARVIK_E2E_SCALE:-1}"
    start_wm "$CONF_HOME/openbox.log" || fail "$WM_ERROR"
}

# xvfb SCREEN COMMAND...: runs COMMAND on a private Xvfb display of SCREEN (WIDTHxHEIGHTxDEPTH).
# A display number of its own (TARVIK_XVFB_SERVERNUM, set per test by ctest) lets real-window
# tests run side by side; without one, xvfb-run looks for a free number.
# -noreset: by default Xvfb resets when its last client leaves, and refuses connections while it
# does; the window manager then fails now and then to open the display.
xvfb() {
    local server=(-a)
    [ -n "${TARVIK_XVFB_SERVERNUM:-}" ] && server=(-n "$TARVIK_XVFB_SERVERNUM")
    xvfb-run "${server[@]}" -s "-screen 0 $1 -nolisten tcp -noreset" "${@:2}"
}

# start_wm LOG: once the display answers, starts openbox (its output in LOG, its process in
# WM_PID) and waits until it has announced itself. On failure, status 1 and the reason in WM_ERROR.
start_wm() {
    WM_ERROR=
    if ! wait_for "$PATIENCE" xdpyinfo; then
        WM_ERROR="the X display $DISPLAY does not answer"
        return 1
    fi
    openbox >"$1" 2>&1 &
    WM_PID=$!
    if ! wait_for "$PATIENCE" wm_running; then
        WM_ERROR="the window manager did not start on $DISPLAY ($(kill -0 "$WM_PID" 2>/dev/null && echo running || echo ended)): $(cat "$1")"
        return 1
    fi
}

# The window manager has announced itself on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# use_scale VALUE: the program's display/scale from now on; "auto" lets it choose.
use_scale() {
    mkdir -p "$CONF_HOME/tarvik"
    if [ "$1" = auto ]; then
        rm -f "$CONF_HOME/tarvik/tarvik.conf"
    else
        printf '[display]\nscale=%s\n' "$1" >"$CONF_HOME/tarvik/tarvik.conf"
    fi
}

# Copies the program folder to a temporary one (so scores written there stay out of the build).
copy_app() {
    WORK=$(mktemp -d)
    cp -r "$1"/. "$WORK"/
}

start_app() {
    cd "$WORK" || exit 1
    QT_QPA_PLATFORM=xcb ./tarvik >"$WORK/stdout.log" 2>"$WORK/stderr.log" &
    APP_PID=$!
    cd - >/dev/null || exit 1
}

# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds, for at most SECONDS.
wait_for() {
    local end=$((SECONDS + $1)); shift
    while :; do
        "$@" >/dev/null 2>&1 && return 0
        ((SECONDS >= end)) && return 1
        sleep 0.1
    done
}

window_named() {
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && echo "$w"
}

fail() {
    echo "FAIL: $*"
    echo "windows: $(describe_windows)"
    shot "$(basename "$0" .sh)-failure"
    [ -f "${WORK:-}/stderr.log" ] && tail -n 20 "$WORK/stderr.log"
    exit 1
}

# The program's visible windows: id, title, geometry and the window manager's state.
describe_windows() {
    local w
    for w in $(xdotool search --onlyvisible --class tarvik 2>/dev/null); do
        printf '%s "%s" %s %s; ' "$w" "$(xdotool getwindowname "$w")" \
            "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')" \
            "$(xprop -id "$w" WM_STATE 2>/dev/null | awk '/window state/ {print $3}')"
    done
    echo
}

# A screenshot of the whole screen: through the drivers' own reader (python3-xlib, zlib at its
# fastest), or ImageMagick's import where that is missing.
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shot() {
    mkdir -p "$SCREENS"
    "$PYTHON3" -c 'import sys; sys.path.insert(0, sys.argv[1]); import screen
if not screen.connection(): sys.exit(1)
screen.save_screen(sys.argv[2])' "$E2E_LIB" "$SCREENS/$1.png" 2>/dev/null ||
        /usr/bin/import -window root "$SCREENS/$1.png" 2>/dev/null || true
}

# The board is the largest window of the program.
largest_window() {
    xdotool search --onlyvisible --class tarvik | while read -r w; do
        g=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')
        echo "${g%x*} $w"
    done | sort -n | tail -n 1 | cut -d' ' -f2
}
# The board fills the screen and the window manager says it is maximised.
board_is_maximised() {
    local w g state
    w=$(largest_window)
    g=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')
    state=$(xprop -id "$w" _NET_WM_STATE)
    [ "${g%x*}" -ge 1200 ] && [ "${g#*x}" -ge 900 ] &&
        [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]]
}

# Starts the program from the copied folder; its exit status lands in $WORK/rc.
start_recorded() {
    rm -f "$WORK/rc"
    (
        cd "$WORK" || exit 1
        QT_QPA_PLATFORM=xcb ./tarvik >"$WORK/stdout.log" 2>"$WORK/stderr.log"
        echo $? >"$WORK/rc"
    ) &
    local runner=$!
    wait_for "$PATIENCE" pgrep -P "$runner" -x tarvik || fail "the program did not start"
    APP_PID=$(pgrep -P "$runner" -x tarvik | head -n 1)
}

# Succeeds only when a visible window's name matches (a regular expression).
has_window() { xdotool search --onlyvisible --name "$1" | grep -q .; }
farewell_shown() { xdotool search --onlyvisible --name '^  TARVIK\.$' | grep -q .; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# press_in WINDOW KEY: gives the window the focus, waits until the window manager has given it,
# then presses the key there.
press_in() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    wait_for "$PATIENCE" is_active "$1" ||
        fail "window $1 did not get the focus (the focus is in $(xdotool getactivewindow 2>/dev/null))"
    xdotool key "$2"
}

# to_board [WHAT]: answers the name question of a program just started with "Pim" and waits for
# the maximised board, whose window lands in BOARD. NAME_QUESTION is the question's title (in
# another language than Dutch, its translation).
NAME_QUESTION="JE NAAM IS"
to_board() {
    local what=${1:+[$1] } box
    wait_for "$PATIENCE" has_window "$NAME_QUESTION" || fail "${what}the name question did not appear"
    box=$(window_named "$NAME_QUESTION")
    xdotool windowactivate --sync "$box" 2>/dev/null
    wait_for "$PATIENCE" is_active "$box" || fail "${what}the name question did not get the focus"
    xdotool type --delay 40 "Pim"
    xdotool key Return
    wait_for "$PATIENCE" eval '! has_window "$NAME_QUESTION"' || fail "${what}the name question stayed open"
    wait_for "$PATIENCE" board_is_maximised || fail "${what}the board did not appear maximised"
    BOARD=$(largest_window)
}
