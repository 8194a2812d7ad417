# Shared by the real-window tests: run the body on a private Xvfb display with openbox,
# start the program from a copy of its folder, and small polling helpers.
# Usage in a test: source this file, then `run_in_x "$@"` at the top.
# The screen is 1280x1024 unless TARVIK_XVFB_SCREEN says otherwise (WIDTHxHEIGHTxDEPTH). The
# program runs at scale 1 (scale=1 in a private tarvik.conf), so the tests' coordinates are the
# layout's pixels; TARVIK_E2E_SCALE=auto leaves the scale to the program.

run_in_x() {
    if [ -z "${TARVIK_IN_X:-}" ]; then
        export TARVIK_IN_X=1
        # A display number of its own (set per test by ctest) lets real-window tests run side by
        # side; without one, xvfb-run looks for a free number.
        local server=(-a)
        [ -n "${TARVIK_XVFB_SERVERNUM:-}" ] && server=(-n "$TARVIK_XVFB_SERVERNUM")
        exec xvfb-run "${server[@]}" -s "-screen 0 ${TARVIK_XVFB_SCREEN:-1280x1024x24} -nolisten tcp" bash "$0" "$@"
    fi
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    CONF_HOME=$(mktemp -d)
    trap 'kill $WM_PID 2>/dev/null; [ -n "${APP_PID:-}" ] && kill $APP_PID 2>/dev/null; rm -rf "${WORK:-/nonexistent}" "$CONF_HOME"' EXIT
    export XDG_CONFIG_HOME=$CONF_HOME
    use_scale "${TARVIK_E2E_SCALE:-1}"
    sleep 0.5
}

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

# wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds.
wait_for() {
    local limit=$(( $1 * 10 )); shift
    local i
    for ((i = 0; i < limit; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

window_named() {
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && echo "$w"
}

fail() {
    echo "FAIL: $*"
    [ -f "${WORK:-}/stderr.log" ] && tail -n 20 "$WORK/stderr.log"
    exit 1
}

shot() {
    mkdir -p "$SCREENS"
    /usr/bin/import -window root "$SCREENS/$1.png" 2>/dev/null || true
}

# The board is the largest window of the program.
largest_window() {
    xdotool search --onlyvisible --class tarvik | while read -r w; do
        g=$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')
        echo "${g%x*} $w"
    done | sort -n | tail -n 1 | cut -d' ' -f2
}
board_is_maximised() {
    local g
    g=$(xdotool getwindowgeometry "$(largest_window)" | awk '/Geometry/ {print $2}')
    [ "${g%x*}" -ge 1200 ] && [ "${g#*x}" -ge 900 ]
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
    wait_for 5 pgrep -P "$runner" -x tarvik || fail "the program did not start"
    APP_PID=$(pgrep -P "$runner" -x tarvik | head -n 1)
}

# Succeeds only when a visible window's name matches (a regular expression).
has_window() { xdotool search --onlyvisible --name "$1" | grep -q .; }
farewell_shown() { xdotool search --onlyvisible --name '^  TARVIK\.$' | grep -q .; }
