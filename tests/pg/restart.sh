#!/bin/bash
# The class server stops in the middle of a game and starts again: every answer arrives exactly
# once, the game goes on, and the player is told once that the answers are kept. The server is
# one of this test's own (tests/pg/cluster.sh), so that stopping it disturbs no other test.
# Skips (77) when no server can be started here.
set -u
child=${1:?usage: restart.sh CLASSROOM_CHILD CLASSROOM.SQL}
sql=${2:?usage: restart.sh CLASSROOM_CHILD CLASSROOM.SQL}
here=$(cd "$(dirname "$0")" && pwd)
env_lines=$(bash "$here/cluster.sh" start) || exit 77
eval "$(echo "$env_lines" | sed 's/^/local_/')"
dir=$local_TARVIK_PG_DIR
work=$(mktemp -d)
trap 'bash "$here/cluster.sh" stop "$dir"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
psql=(psql -X -q -At -v ON_ERROR_STOP=1 -h "$local_TARVIK_PG_HOST" -p "$local_TARVIK_PG_PORT" -U "$local_TARVIK_PG_USER" -d "$local_TARVIK_PG_DB")
"${psql[@]}" -f "$sql" >/dev/null 2>&1 || fail "classroom.sql fails"
# The administrator signs in without a password (cluster.sh): the class set-up is not the point.
mkdir -p "$work/home/.config/tarvik"
printf '[progress]\ndatabase=postgresql://%s:%s/%s?user=%s&sslmode=disable\n' "$local_TARVIK_PG_HOST" \
    "$local_TARVIK_PG_PORT" "$local_TARVIK_PG_DB" "$local_TARVIK_PG_USER" >"$work/home/.config/tarvik/tarvik.conf"
file="$work/home/.local/share/tarvik/progress.sqlite"
waiting() { sqlite3 "$file" 'SELECT count(*) FROM answers WHERE sent = 0' 2>/dev/null || echo 0; }
on_server() { "${psql[@]}" -c 'SELECT count(*) FROM answers' 2>/dev/null || echo 0; }
server_has() { [ "$(on_server)" -ge "$1" ]; }
file_keeps() { [ "$(waiting)" -ge "$1" ]; }
# until CONDITION...: waits for the state (at most 120 s, a limit for a hung run, not a timing).
until_() { for _ in $(seq 1200); do "$@" && return 0; sleep 0.1; done; return 1; }

env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/home" "$child" play Sanne 120 40 >"$work/out" 2>&1 &
game=$!
until_ server_has 20 || fail "no answers arrive at the server"
bash "$here/cluster.sh" down "$dir" || fail "cannot stop the server"
until_ file_keeps 10 || fail "the game did not go on while the server was away"
bash "$here/cluster.sh" up "$dir" || fail "cannot start the server again"
wait $game || { cat "$work/out"; fail "the game did not send everything"; }
[ "$("${psql[@]}" -c "SELECT count(*) || ' ' || count(DISTINCT uid) FROM answers")" = "120 120" ] ||
    fail "not 120 answers once each: $("${psql[@]}" -c 'SELECT count(*), count(DISTINCT uid) FROM answers')"
[ "$(sqlite3 "$file" 'SELECT count(*) || " " || sum(sent) FROM answers')" = "120 120" ] || fail "the file has not sent all"
grep -q '^box:.*klasdatabase' "$work/out" && { cat "$work/out"; fail "a box opened during the game"; }
grep -q '^marked: yes$' "$work/out" || { cat "$work/out"; fail "the map's icon was never marked"; }
grep -q '^status:.*niet bereikbaar.*bewaart de antwoorden' "$work/out" || { cat "$work/out"; fail "the grown-ups are not told"; }
echo "PASS: the server stopped and started again in a game of 120 answers: each arrived once; no box, a mark and the grown-ups told"
