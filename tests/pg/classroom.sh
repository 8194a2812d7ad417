#!/bin/bash
# The class database's set-up (packaging/classroom.sql) on the tests' own server, in two class
# databases A and B: the script runs, and again without a change; then one table of who does what,
# each row run as its role and its outcome printed, against what it should be. The roles: a pupil's
# computer of A, the teacher of A, the teacher of B. The script fails on any row that differs.
# Skips (77) without the server (./check starts it).
set -u
sql=${1:?usage: classroom.sh CLASSROOM.SQL}
[ -n "${TARVIK_PG_PORT:-}" ] || { echo "no test server: TARVIK_PG_PORT is not set"; exit 77; }
a="klas_a_$$" b="klas_b_$$"
admin=(psql -X -q -v ON_ERROR_STOP=1 -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$TARVIK_PG_USER")
export PGPASSFILE=$(mktemp)
cleanup() {
    "${admin[@]}" -d "$TARVIK_PG_DB" -c "DROP DATABASE IF EXISTS $a WITH (FORCE)" -c "DROP DATABASE IF EXISTS $b WITH (FORCE)" \
        -c "DROP ROLE IF EXISTS pc_$$, juf_$$, jufb_$$, ${a}_computer, ${a}_teacher, ${b}_computer, ${b}_teacher" >/dev/null 2>&1
    rm -f "$PGPASSFILE"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
for db in "$a" "$b"; do
    "${admin[@]}" -d "$TARVIK_PG_DB" -c "CREATE DATABASE $db" || fail "cannot make a database"
    "${admin[@]}" -d "$db" -f "$sql" >/dev/null 2>&1 || fail "classroom.sql fails in $db"
done
# Run again, the script changes nothing: not the rights, not the functions, not the checks.
state() {
    "${admin[@]}" -At -d "$a" -c "SELECT (SELECT string_agg(relname || ':' || coalesce(relacl::text, ''), ' ' ORDER BY relname) FROM pg_class WHERE relnamespace = 'public'::regnamespace)
        || (SELECT string_agg(proname || ':' || md5(prosrc) || coalesce(proacl::text, ''), ' ' ORDER BY proname) FROM pg_proc WHERE pronamespace = 'public'::regnamespace)
        || (SELECT string_agg(conname || ':' || convalidated, ' ' ORDER BY conname) FROM pg_constraint WHERE conrelid = 'answers'::regclass)
        || (SELECT datacl::text FROM pg_database WHERE datname = current_database())"
}
before=$(state)
"${admin[@]}" -d "$a" -f "$sql" >/dev/null 2>&1 || fail "classroom.sql fails the second time"
[ "$(state)" = "$before" ] || fail "the second run changed the database"
"${admin[@]}" -d "$a" -c "CREATE ROLE pc_$$ LOGIN PASSWORD 'pc' IN ROLE ${a}_computer" \
    -c "CREATE ROLE juf_$$ LOGIN PASSWORD 'juf' IN ROLE ${a}_teacher" \
    -c "CREATE ROLE jufb_$$ LOGIN PASSWORD 'jufb' IN ROLE ${b}_teacher" || fail "cannot make the login roles"
# The test's roles sign in with a password (cluster.sh); libpq takes it from PGPASSFILE.
printf '*:*:*:pc_%s:pc\n*:*:*:juf_%s:juf\n*:*:*:jufb_%s:jufb\n' $$ $$ $$ >"$PGPASSFILE"
chmod 600 "$PGPASSFILE"

# An answer of NAME (played at PLAYED, given GIVEN) as a computer sends it; $1 is its uid's last digit.
insert() { # DIGIT NAME PLAYED [GIVEN] [KEY]
    echo "INSERT INTO answers (uid, player, player_key, played_at, played_on, kind, a, b, given, correct, ms)" \
        "VALUES ('0b6f8a2e-1d2c-4c3b-9a8e-5f6a7b8c9d0$1', '$2', '${5:-x}', $3, current_date, '+', 3, 4, '${4:-7}', 1, 1200)" \
        "ON CONFLICT DO NOTHING"
}
# The outcome of SQL as ROLE in DATABASE: the first row of its result, or "refused (SQLSTATE)".
as() { # ROLE DATABASE SQL
    local out
    if out=$(psql -X -q -At -v ON_ERROR_STOP=1 -v VERBOSITY=verbose -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$1" -d "$2" -c "$3" 2>&1); then
        echo "${out%%$'\n'*}"
    elif [[ $out =~ ERROR:\ +([0-9A-Z]{5}) ]]; then
        echo "refused (${BASH_REMATCH[1]})"
    elif [[ $out == *"permission denied for database"* ]]; then
        echo "cannot connect"
    else
        echo "error: $out"
    fi
}
sql_admin() { "${admin[@]}" -At -d "$a" -c "$1"; }

# role; database; what; statement; outcome
pc="pc_$$" juf="juf_$$" jufb="jufb_$$"
rows=(
    "$pc;$a;insert an answer;$(insert 1 ' Sanne ' "now() - interval '1 hour'");"
    "$pc;$a;send it again;$(insert 1 ' Sanne ' "now() - interval '1 hour'");"
    "$pc;$a;insert an answer of Pim;$(insert 2 Pim "now() - interval '1 hour'");"
    "$pc;$a;a forged key;$(insert 3 'Sanne is stom' "now()" 7 sanne);"
    "$pc;$a;played in 2099;$(insert 4 Sanne "'2099-01-01T12:00:00Z'");refused (23514)"
    "$pc;$a;a long given;$(insert 4 Sanne "now()" 777);refused (23514)"
    "$pc;$a;an empty name;$(insert 4 '   ' "now()");refused (23514)"
    "$pc;$a;a name of 16;$(insert 4 'Sanne de Vries 2' "now()");refused (23514)"
    "$pc;$b;insert into class B;$(insert 5 Sanne "now()");cannot connect"
    "$juf;$b;the teacher of A in class B;SELECT count(*) FROM answers;cannot connect"
    "$jufb;$a;the teacher of B in class A;SELECT count(*) FROM answers;cannot connect"
    "$pc;$a;read answers;SELECT count(*) FROM answers;refused (42501)"
    "$pc;$a;list players;SELECT count(*) FROM players;refused (42501)"
    "$pc;$a;list player_days;SELECT count(*) FROM player_days;refused (42501)"
    "$pc;$a;read erasures;SELECT count(*) FROM erasures;refused (42501)"
    "$pc;$a;tarvik_recent of a child;SELECT count(*) || ' ' || min(correct) FROM tarvik_recent('SANNE', 3);1 1"
    "$pc;$a;tarvik_recent of a forged name;SELECT count(*) FROM tarvik_recent('sanne is stom', 3);1"
    "$pc;$a;change an answer;UPDATE answers SET correct = 0;refused (42501)"
    "$pc;$a;write a day;INSERT INTO player_days VALUES ('pim', current_date, 'Pim');refused (42501)"
    "$pc;$a;a kind neither + nor x;$(insert 6 Pim "now()" | sed "s/'+'/'-'/");refused (23514)"
    "$pc;$a;direct DELETE;DELETE FROM answers;refused (42501)"
    "$pc;$a;a temporary table;CREATE TEMP TABLE t (x int);refused (42501)"
    "$pc;$a;tarvik_erase;SELECT tarvik_erase('Sanne');refused (42501)"
    "$juf;$a;read answers;SELECT count(*) FROM answers;3"
    "$juf;$a;the names as stored;SELECT string_agg(player || '=' || player_key, ',' ORDER BY player) FROM answers;Pim=pim,Sanne=sanne,Sanne is stom=sanne is stom"
    "$juf;$a;list players;SELECT string_agg(player, ',' ORDER BY player) FROM players;Pim,Sanne,Sanne is stom"
    "$juf;$a;list player_days;SELECT count(*) FROM player_days;3"
    "$juf;$a;tarvik_recent of a child;SELECT count(*) FROM tarvik_recent('sanne', 10);1"
    "$juf;$a;insert an answer (played on the teacher's computer);$(insert 7 Pim "now()");"
    "$juf;$a;direct DELETE;DELETE FROM answers;refused (42501)"
    "$jufb;$b;tarvik_erase in class B;SELECT tarvik_erase('Sanne');0"
    "$juf;$a;tarvik_erase;SELECT tarvik_erase(' SANNE ');1"
    "$juf;$a;Sanne is gone;SELECT count(*) FROM answers WHERE player_key = 'sanne';0"
    "$juf;$a;and her name;SELECT string_agg(player, ',' ORDER BY player) FROM players;Pim,Sanne is stom"
    "$pc;$a;tarvik_erased of the names it holds;SELECT string_agg(name, ',' ORDER BY name) FROM tarvik_erased(ARRAY['sanne', 'Pim']);sanne"
    "$pc;$a;an old answer sent again after the erase;$(insert 1 Sanne "now() - interval '1 hour'");"
    "$pc;$a;a new answer after the erase;$(insert 8 Sanne "now() + interval '1 minute'");"
    "$juf;$a;the old is dropped, the new kept;SELECT string_agg(right(uid::text, 1), ',') FROM answers WHERE player_key = 'sanne';8"
    "$juf;$a;and Sanne is a player again;SELECT string_agg(player, ',' ORDER BY player) FROM players;Pim,Sanne,Sanne is stom"
)
failed=0
for row in "${rows[@]}"; do
    IFS=';' read -r role db what statement expected <<<"$row"
    got=$(as "$role" "$db" "$statement")
    who=${role%_$$}
    printf '%-4s %-6s %-45s %s\n' "$who" "${db%_$$}" "$what" "${got:-done}"
    [ "$got" = "$expected" ] || { echo "  expected: ${expected:-done}"; failed=1; }
done
[ "$failed" = 0 ] || fail "a role could do what it may not, or not what it may"

# The reads use the indexes (at 10 million rows they must; the planner needs a few rows to see it).
"${admin[@]}" -d "$a" -c "INSERT INTO answers (uid, player, played_at, played_on, kind, a, b, given, correct, ms)
    SELECT gen_random_uuid(), 'leerling ' || (n % 200), now() - n * interval '1 minute', current_date, '+', 1 + n % 6, 1 + n / 6 % 6, '7', 1, 900
    FROM generate_series(1, 20000) AS n" -c "VACUUM ANALYZE" || fail "cannot add the rows of the plans"
plan() { "${admin[@]}" -d "$a" -c "EXPLAIN $1" | tr -s ' '; }
plan "SELECT * FROM (SELECT 'x'::char(1) AS kind, 1::smallint AS a, 2::smallint AS b) f CROSS JOIN LATERAL (SELECT s.correct FROM public.answers s WHERE s.player_key = public.tarvik_key('leerling 7') AND s.kind = f.kind AND s.a = f.a AND s.b = f.b ORDER BY s.played_at DESC, s.uid DESC LIMIT 3) r" |
    grep -q 'Index Scan Backward using answers_fact' || fail "the walk of tarvik_recent does not use answers_fact"
plan "SELECT played_on, count(*) FROM public.answers WHERE player_key = public.tarvik_key('Leerling 7') AND kind = '+' GROUP BY played_on" |
    grep -q 'Index Only Scan using answers_days' || fail "the days are not read from answers_days alone"
plan "SELECT kind, a, b FROM public.answers WHERE player_key = public.tarvik_key('Leerling 7') AND played_at >= now() - interval '30 days'" |
    grep -q 'answers_time\|answers_fact' || fail "the hardest facts are not read through an index"
echo "PASS: classroom.sql makes two classes apart; each role does what it may and nothing else"
