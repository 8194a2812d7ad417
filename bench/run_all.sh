#!/usr/bin/env bash
# Builds the release tree and prints one table of every benchmark of the project:
# the bench_* programs, then start-up, memory and idle CPU of the real program on Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# KBruch is measured beside the game in the same run; it is only the benchmark's, not ./check's.
if ! dpkg-query -W -f='${Status}' kbruch 2>/dev/null | grep -q 'install ok installed'; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends kbruch
fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_APP_DIR="$PWD/build/app" -DTARVIK_BENCHMARKS=ON >/dev/null
cmake --build build/release >/dev/null
printf '%-44s | %14s | %s\n' "benchmark" "median" "goal"
printf '%s\n' "---------------------------------------------+----------------+------------------"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
for b in build/release/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    "$b" 2>/dev/null | grep ' | ' || echo "$(basename "$b"): failed"
done
# What FluidSynth alone costs on our tunes: the floor under the music's CPU figure below.
sf=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -f "$sf" ] || sf=/usr/share/sounds/sf3/default-GM.sf3
build/release/bench/synth_floor "$sf" build/app/Geluid/*.mid
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash bench/real_program.sh "$PWD/build/app" \
    "$PWD/build/release/bench/floor_window"
