#!/usr/bin/env bash
# The real program on an X display (run by run_all.sh under xvfb-run), with KBruch and a plain Qt
# window (bench/floor_window) measured in the same run, so that ratios come from one machine state:
# launch to first paint (median of 5), resident memory, and CPU over 30 s while idle.
# CPU is the process's own utime + stime from /proc/PID/stat, not wall-clock time, since other
# builds may share the machine; each CPU figure is the median of REPEAT runs (default 3).
set -u
app=$1
floor=$2
repeat=${REPEAT:-3}
openbox >/dev/null 2>&1 &
sleep 0.5
work=$(mktemp -d)
cp -r "$app"/. "$work"/
trap 'rm -rf "$work"' EXIT
cd "$work"
# The board at a known scale, the one the program picks on the 1280 x 1024 screen of run_all.sh,
# so that the music icon is found; SCALE= measures another.
scale=${SCALE:-1.5}
conf="$work/config"
mkdir -p "$conf/tarvik"
printf '[display]\nscale=%s\n' "$scale" >"$conf/tarvik/tarvik.conf"
tw() { awk "BEGIN{printf \"%d\", $1 * $scale / 15 + 0.5}"; }
row() { printf '%-44s | %14s | %s\n' "$1" "$2" "$3"; }
now_ns() { date +%s%N; }
median() { sort -n | awk '{v[NR]=$1} END {m=int((NR+1)/2); print v[m]}'; }
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
cpu30() { local c0 c1; c0=$(ticks "$1"); sleep 30; c1=$(ticks "$1"); awk "BEGIN{printf \"%.2f\", ($c1-$c0)*100/($hz*30)}"; }
rss() { awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$1/status"; }
wait_visible() { # PID: until the process shows a window (at most 10 s)
    for _ in $(seq 1 2000); do xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0; sleep 0.005; done
    return 1
}

# --- Launch to first paint: the programs' own trace where they have one, and for all three the
# moment a window of the process is visible (polled every 5 ms, the same way for each).
declare -A paint visible
# The traces use the monotonic clock, date the real-time clock: their difference, taken once.
off=$(python3 -c 'import time; print(time.time_ns() - time.monotonic_ns())')
for i in 1 2 3 4 5; do
    for who in tarvik floor text kbruch; do
        t0=$(now_ns)
        case $who in
            tarvik) XDG_CONFIG_HOME=$conf TARVIK_STARTUP_TRACE=1 QT_QPA_PLATFORM=xcb ./tarvik 2>"$work/err.log" & ;;
            floor) QT_QPA_PLATFORM=xcb "$floor" 2>"$work/err.log" & ;;
            text) QT_QPA_PLATFORM=xcb "$floor" --text 2>"$work/err.log" & ;;
            kbruch) QT_QPA_PLATFORM=xcb kbruch >/dev/null 2>&1 & ;;
        esac
        pid=$!
        wait_visible $pid && visible[$who]+="$(( ($(now_ns) - t0) / 1000 )) "
        if [ $who != kbruch ]; then
            for _ in $(seq 1 200); do grep -q "painted at" "$work/err.log" && break; sleep 0.01; done
            t1=$(grep -o 'painted at [0-9]*' "$work/err.log" | head -n 1 | awk '{print $3}')
            [ -n "$t1" ] && paint[$who]+="$(( (t1 + off - t0) / 1000 )) "
        fi
        kill $pid 2>/dev/null; wait $pid 2>/dev/null
        sleep 0.3
    done
done
ms() { echo "$1" | tr ' ' '\n' | grep . | median | awk '{printf "%.1f", $1/1000}'; }
tp=$(ms "${paint[tarvik]:-}"); fp=$(ms "${paint[floor]:-}")
tv=$(ms "${visible[tarvik]:-}"); fv=$(ms "${visible[floor]:-}"); kv=$(ms "${visible[kbruch]:-}")
xp=$(ms "${paint[text]:-}"); xv=$(ms "${visible[text]:-}")
row "start-up to the splash painted (own trace)" "$tp ms" "-"
row "  a plain Qt window, painted (same run)" "$fp ms" "floor"
row "  the same with one line of text, painted" "$xp ms" "floor"
row "start-up to a visible window: TARVIK" "$tv ms" "-"
row "  KBruch, same run" "$kv ms" "-"
row "  a plain Qt window, same run" "$fv ms" "floor"
row "  the same with one line of text" "$xv ms" "floor"
row "  TARVIK / KBruch" "$(awk "BEGIN{printf \"%.2f\", $tv/$kv}")" "<= 0.40"
row "  plain Qt window / KBruch (the floor)" "$(awk "BEGIN{printf \"%.2f\", $fv/$kv}")" "-"
row "  with one line of text / KBruch" "$(awk "BEGIN{printf \"%.2f\", $xv/$kv}")" "-"
# STARTUP_ONLY=1: the start-up figures alone.
[ -z "${STARTUP_ONLY:-}" ] || exit 0

# --- The board: memory and idle CPU, music playing, then music off.
start_board() {
    XDG_CONFIG_HOME=$conf QT_QPA_PLATFORM=xcb ./tarvik 2>/dev/null &
    pid=$!
    for _ in $(seq 1 150); do xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && break; sleep 0.1; done
    box=$(xdotool search --onlyvisible --name "JE NAAM IS" | head -n 1)
    xdotool windowactivate --sync "$box" 2>/dev/null; xdotool type "Bench"; xdotool key Return
    sleep 3
    board=$(xdotool search --onlyvisible --class tarvik | while read -r w; do
        echo "$(xwininfo -id "$w" | awk '/Width:/ {print $2}') $w"; done | sort -n | tail -n 1 | cut -d' ' -f2)
    bx=$(xwininfo -id "$board" | awk '/Absolute upper-left X/ {print $4}')
    by=$(xwininfo -id "$board" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove --sync $((bx + 900)) $((by + 700))
}
m_rss=() m_cpu=() o_rss=() o_cpu=() k_rss=() k_cpu=() f_rss=() f_cpu=() e_rss=() e_cpu=()
for r in $(seq 1 "$repeat"); do
    start_board
    m_rss+=("$(rss $pid)"); m_cpu+=("$(cpu30 $pid)")
    # The music icon switches the tune off; after 10 s of silence the audio device and the
    # synthesizer are given back, so wait for that before measuring.
    xdotool mousemove --sync $((bx + $(tw 960) + $(tw 504) / 2)) $((by + $(tw 7680) + $(tw 504) / 2)) click 1
    sleep 12
    xdotool mousemove --sync $((bx + 900)) $((by + 700))
    o_rss+=("$(rss $pid)"); o_cpu+=("$(cpu30 $pid)")
    kill $pid; wait $pid 2>/dev/null

    QT_QPA_PLATFORM=xcb kbruch >/dev/null 2>&1 &
    pid=$!; wait_visible $pid; sleep 3
    k_rss+=("$(rss $pid)"); k_cpu+=("$(cpu30 $pid)")
    kill $pid; wait $pid 2>/dev/null

    QT_QPA_PLATFORM=xcb "$floor" --same-work 2>/dev/null &
    pid=$!; wait_visible $pid; sleep 3
    f_rss+=("$(rss $pid)"); f_cpu+=("$(cpu30 $pid)")
    kill $pid; wait $pid 2>/dev/null

    QT_QPA_PLATFORM=xcb "$floor" 2>/dev/null &
    pid=$!; wait_visible $pid; sleep 3
    e_rss+=("$(rss $pid)"); e_cpu+=("$(cpu30 $pid)")
    kill $pid; wait $pid 2>/dev/null
done
med() { printf '%s\n' "$@" | median; }
row "resident memory of the board, music playing" "$(med "${m_rss[@]}") MB" "<= 50 MB"
row "resident memory of the board, music off" "$(med "${o_rss[@]}") MB" "<= 40 MB"
row "  KBruch, same run" "$(med "${k_rss[@]}") MB" "-"
row "  plain Qt window, the board's idle work" "$(med "${f_rss[@]}") MB" "floor"
row "  plain Qt window, nothing to do" "$(med "${e_rss[@]}") MB" "floor"
row "CPU of the board over 30 s, music playing" "$(med "${m_cpu[@]}") %" "<= 1.0 % of one core"
row "CPU of the board over 30 s, music off" "$(med "${o_cpu[@]}") %" "<= 0.3 % of one core"
row "  KBruch idle, same run" "$(med "${k_cpu[@]}") %" "-"
row "  plain Qt window, the board's idle work" "$(med "${f_cpu[@]}") %" "floor"
row "  plain Qt window, nothing to do" "$(med "${e_cpu[@]}") %" "floor"
echo "(CPU: medians of $repeat runs of 30 s, process CPU time; runs: music ${m_cpu[*]}, off ${o_cpu[*]}, same-work floor ${f_cpu[*]})"
