#!/usr/bin/env bash
# The real program on an X display: process start to the splash's first paint (median of 5),
# resident memory of the running board, and its CPU use while idle over 30 s.
set -u
app=$1
openbox >/dev/null 2>&1 &
sleep 0.5
work=$(mktemp -d)
cp -r "$app"/. "$work"/
trap 'rm -rf "$work"' EXIT
cd "$work"
row() { printf '%-44s | %14s | %s\n' "$1" "$2" "$3"; }
now_ns() { python3 -c 'import time; print(time.monotonic_ns())'; }

starts=()
for i in 1 2 3 4 5; do
    t0=$(now_ns)
    TARVIK_STARTUP_TRACE=1 QT_QPA_PLATFORM=xcb ./tarvik 2>"$work/err.log" &
    pid=$!
    for _ in $(seq 1 100); do grep -q "splash painted" "$work/err.log" && break; sleep 0.05; done
    t1=$(grep -o 'painted at [0-9]*' "$work/err.log" | awk '{print $3}')
    kill $pid; wait $pid 2>/dev/null
    [ -n "$t1" ] && starts+=($(( (t1 - t0) / 1000 )))
done
median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)
row "start-up to the splash painted (real program)" "$(awk "BEGIN{printf \"%.1f ms\", $median/1000}")" "-"

QT_QPA_PLATFORM=xcb ./tarvik 2>/dev/null &
pid=$!
for _ in $(seq 1 150); do xdotool search --onlyvisible --name "JE NAAM IS" >/dev/null 2>&1 && break; sleep 0.1; done
box=$(xdotool search --onlyvisible --name "JE NAAM IS" | head -n 1)
xdotool windowactivate --sync "$box" 2>/dev/null; xdotool type "Bench"; xdotool key Return
sleep 3
rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
row "resident memory of the running board" "$(awk "BEGIN{printf \"%.1f MB\", $rss/1024}")" "< 60 MB"
ticks() { awk '{print $14 + $15}' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
c0=$(ticks); sleep 30; c1=$(ticks)
row "CPU of the board over 30 s, music playing" "$(awk "BEGIN{printf \"%.2f %%\", ($c1-$c0)*100/($hz*30)}")" "-"
# The music icon switches the tune off; then only the title and animation timers run.
board=$(xdotool search --onlyvisible --class tarvik | while read -r w; do
    echo "$(xwininfo -id "$w" | awk '/Width:/ {print $2}') $w"; done | sort -n | tail -n 1 | cut -d' ' -f2)
bx=$(xwininfo -id "$board" | awk '/Absolute upper-left X/ {print $4}')
by=$(xwininfo -id "$board" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove --sync $((bx + 64 + 17)) $((by + 512 + 17)) click 1
sleep 2
xdotool mousemove --sync $((bx + 900)) $((by + 700))
c0=$(ticks); sleep 30; c1=$(ticks)
row "idle CPU of the board over 30 s, music off" "$(awk "BEGIN{printf \"%.2f %%\", ($c1-$c0)*100/($hz*30)}")" "< 0.5 % of one core"
kill $pid
