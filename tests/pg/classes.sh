#!/bin/bash
# Computers of one class on the tests' own server (./check starts it), each an account with a HOME
# of its own: tarvik.conf names the class database and ~/.pgpass holds the computer's password,
# as at a school. classroom_child plays the whole application on the offscreen platform.
#  1. Two computers record into one server; the teacher's view lists both children.
#  2. A password written in tarvik.conf is refused: the player is told once, naming the file and
#     never the password, and the answers stay on the computer.
#  3. Four programs of one account answer 100 times each at once, into one progress file: the
#     server holds 400 answers, 100 of each child, none twice, and the file has sent them all.
# Skips (77) without the server.
set -u
child=${1:?usage: classes.sh CLASSROOM_CHILD CLASSROOM.SQL}
sql=${2:?usage: classes.sh CLASSROOM_CHILD CLASSROOM.SQL}
[ -n "${TARVIK_PG_PORT:-}" ] || { echo "no test server: TARVIK_PG_PORT is not set"; exit 77; }
db="classes_$$"
work=$(mktemp -d)
admin=(psql -X -q -v ON_ERROR_STOP=1 -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$TARVIK_PG_USER")
cleanup() {
    "${admin[@]}" -d "$TARVIK_PG_DB" -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" \
        -c "DROP ROLE IF EXISTS pc_$$, juf_$$, ${db}_computer, ${db}_teacher" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
"${admin[@]}" -d "$TARVIK_PG_DB" -c "CREATE DATABASE $db" || fail "cannot make a database"
"${admin[@]}" -d "$db" -f "$sql" >/dev/null 2>&1 || fail "classroom.sql fails"
"${admin[@]}" -d "$db" -c "CREATE ROLE pc_$$ LOGIN PASSWORD 'pc-wachtwoord' IN ROLE ${db}_computer" \
    -c "CREATE ROLE juf_$$ LOGIN PASSWORD 'juf-wachtwoord' IN ROLE ${db}_teacher" || fail "cannot make the roles"
count() { psql -X -At -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$TARVIK_PG_USER" -d "$db" -c "$1"; }

# home NAME ROLE PASSWORD: a HOME whose tarvik.conf names the class database for ROLE.
home() {
    local h="$work/$1"
    mkdir -p "$h/.config/tarvik"
    printf '[progress]\ndatabase=postgresql://%s:%s/%s?user=%s&sslmode=disable\n' \
        "$TARVIK_PG_HOST" "$TARVIK_PG_PORT" "$db" "$2" >"$h/.config/tarvik/tarvik.conf"
    printf '%s:%s:%s:%s:%s\n' "$TARVIK_PG_HOST" "$TARVIK_PG_PORT" "$db" "$2" "$3" >"$h/.pgpass"
    chmod 600 "$h/.pgpass"
    echo "$h"
}
# run HOME ARGS...: the child as that account sees it (no XDG folders of the test run).
run() {
    local h=$1
    shift
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u PGPASSFILE HOME="$h" "$child" "$@"
}

# 1. Two computers, one server, one teacher.
a=$(home anna pc_$$ pc-wachtwoord)
b=$(home bram pc_$$ pc-wachtwoord)
t=$(home juf juf_$$ juf-wachtwoord)
run "$a" play Anna 30 >"$work/anna.out" 2>&1 &
one=$!
run "$b" play Bram 30 >"$work/bram.out" 2>&1 &
two=$!
wait $one || { cat "$work/anna.out"; fail "Anna's computer did not send everything"; }
wait $two || { cat "$work/bram.out"; fail "Bram's computer did not send everything"; }
grep -q '^box:.*klasdatabase' "$work/anna.out" "$work/bram.out" && fail "a message was shown: $(grep -h '^box:.*klasdatabase' "$work"/*.out)"
[ -f "$a/.local/share/tarvik/progress.sqlite" ] || fail "no progress file in Anna's home"
[ "$(count "SELECT string_agg(player || '=' || n, ',' ORDER BY player) FROM (SELECT player, count(*) n FROM answers GROUP BY player) c")" = "Anna=30,Bram=30" ] ||
    fail "the server does not hold 30 answers of each: $(count 'SELECT player, count(*) FROM answers GROUP BY player')"
run "$t" view >"$work/juf.out" 2>&1 || { cat "$work/juf.out"; fail "the teacher's view did not open"; }
[ "$(grep '^player:' "$work/juf.out" | tr '\n' ' ')" = "player: Anna player: Bram " ] ||
    { cat "$work/juf.out"; fail "the teacher's view does not list both children"; }
grep -q "^privacy: .*klasdatabase $TARVIK_PG_HOST:$TARVIK_PG_PORT/$db" "$work/juf.out" ||
    { cat "$work/juf.out"; fail "the teacher's view does not say where the answers are"; }
# On a pupil's computer the view shows that computer's own players, and says so.
run "$a" view >"$work/anna-view.out" 2>&1 || { cat "$work/anna-view.out"; fail "the view on Anna's computer did not open"; }
[ "$(grep '^player:' "$work/anna-view.out" | tr '\n' ' ')" = "player: Anna " ] ||
    { cat "$work/anna-view.out"; fail "the view on a pupil's computer lists more than its own players"; }
grep -q "^privacy: .*alleen de spelers van deze computer" "$work/anna-view.out" ||
    { cat "$work/anna-view.out"; fail "the view on a pupil's computer does not say whose players it shows"; }
echo "PASS: two computers record into one server; the teacher's view lists Anna and Bram, Anna's computer Anna alone"

# 2. A password in tarvik.conf.
p=$(home wachtwoord pc_$$ pc-wachtwoord)
rm "$p/.pgpass"
printf '[progress]\ndatabase=postgresql://pc_%s:pc-wachtwoord@%s:%s/%s\n' $$ "$TARVIK_PG_HOST" "$TARVIK_PG_PORT" "$db" \
    >"$p/.config/tarvik/tarvik.conf"
run "$p" play Pim 3 >"$work/pim.out" 2>&1 && fail "answers left the computer with a password from tarvik.conf"
grep -q '^waiting 3$' "$work/pim.out" || { cat "$work/pim.out"; fail "the answers are not kept on the computer"; }
grep -q '^box:.*klasdatabase' "$work/pim.out" && { cat "$work/pim.out"; fail "a box was shown during the game"; }
grep -q '^marked: yes$' "$work/pim.out" || { cat "$work/pim.out"; fail "the map's icon was not marked"; }
grep -q "^status:.*$p/.config/tarvik/tarvik.conf.*wachtwoord" "$work/pim.out" || { cat "$work/pim.out"; fail "the grown-ups are not told, naming the file"; }
grep -q 'pc-wachtwoord' "$work/pim.out" && fail "the password was shown or logged"
[ "$(count "SELECT count(*) FROM answers WHERE player = 'Pim'")" = 0 ] || fail "Pim's answers reached the server"
echo "PASS: a password in tarvik.conf is refused, told the grown-ups (no box), never shown; the answers stay"

# 3. Four programs, one account, 100 answers each, at once.
s=$(home samen pc_$$ pc-wachtwoord)
pids=()
for k in 1 2 3 4; do
    run "$s" play "Kind$k" 100 >"$work/kind$k.out" 2>&1 &
    pids+=($!)
done
for k in 1 2 3 4; do
    wait "${pids[$((k - 1))]}" || { cat "$work/kind$k.out"; fail "program $k did not send everything"; }
done
[ "$(count "SELECT count(*) || ' ' || count(DISTINCT uid) FROM answers WHERE player LIKE 'Kind%'")" = "400 400" ] ||
    fail "not 400 different answers: $(count "SELECT count(*), count(DISTINCT uid) FROM answers WHERE player LIKE 'Kind%'")"
[ "$(count "SELECT string_agg(DISTINCT n::text, ',') FROM (SELECT count(*) n FROM answers WHERE player LIKE 'Kind%' GROUP BY player) c")" = 100 ] ||
    fail "not 100 of each: $(count "SELECT player, count(*) FROM answers GROUP BY player")"
[ "$(sqlite3 "$s/.local/share/tarvik/progress.sqlite" 'SELECT count(*) || " " || sum(sent) FROM answers')" = "400 400" ] ||
    fail "the file has not sent all 400"
echo "PASS: four programs answered 100 times each at once: 400 answers on the server, none twice"
