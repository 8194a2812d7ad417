#!/bin/bash
# The class database's set-up (packaging/classroom.sql) on the tests' own server: it runs, and
# again without a change; a computer may add and read answers but not change or erase them; the
# teacher may erase; each answer's day is noted in player_days; a duplicate answer (the same uid) is refused by the key, so a computer that
# sends again adds nothing. Skips (77) without the server (./check starts it).
set -u
sql=${1:?usage: classroom.sh CLASSROOM.SQL}
[ -n "${TARVIK_PG_PORT:-}" ] || { echo "no test server: TARVIK_PG_PORT is not set"; exit 77; }
db="classroom_$$"
admin=(psql -X -q -v ON_ERROR_STOP=1 -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$TARVIK_PG_USER")
fail() { echo "FAIL: $*"; "${admin[@]}" -d "$TARVIK_PG_DB" -c "DROP DATABASE IF EXISTS $db" >/dev/null 2>&1; exit 1; }
"${admin[@]}" -d "$TARVIK_PG_DB" -c "CREATE DATABASE $db" || fail "cannot make a database"
"${admin[@]}" -d "$db" -f "$sql" || fail "classroom.sql fails"
"${admin[@]}" -d "$db" -f "$sql" || fail "classroom.sql fails the second time"
"${admin[@]}" -d "$db" -c "CREATE ROLE pc_$$ LOGIN PASSWORD 'pc' IN ROLE tarvik_computer; CREATE ROLE juf_$$ LOGIN PASSWORD 'juf' IN ROLE tarvik_teacher" ||
    fail "cannot make the login roles"
# The test's roles sign in with a password (cluster.sh); libpq takes it from PGPASSFILE.
export PGPASSFILE=$(mktemp)
trap 'rm -f "$PGPASSFILE"' EXIT
printf '*:*:*:pc_%s:pc\n*:*:*:juf_%s:juf\n' $$ $$ >"$PGPASSFILE"
chmod 600 "$PGPASSFILE"
as() { # ROLE SQL: runs SQL as ROLE; its exit code
    psql -X -q -v ON_ERROR_STOP=1 -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "$1" -d "$db" -c "$2" >/dev/null 2>&1
}
row="('0b6f8a2e-1d2c-4c3b-9a8e-5f6a7b8c9d0e', 'Sanne', 'sanne', now(), current_date, '+', 3, 4, '7', 1, 1200)"
as "pc_$$" "INSERT INTO answers VALUES $row" || fail "a computer cannot add an answer"
as "pc_$$" "INSERT INTO answers VALUES $row ON CONFLICT DO NOTHING" || fail "a computer cannot send an answer again"
[ "$(psql -X -At -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "pc_$$" -d "$db" -c 'SELECT count(*) FROM answers')" = 1 ] ||
    fail "an answer sent twice is not there once"
[ "$(psql -X -At -h "$TARVIK_PG_HOST" -p "$TARVIK_PG_PORT" -U "pc_$$" -d "$db" -c 'SELECT player FROM player_days')" = Sanne ] ||
    fail "the answer's day is not in player_days"
as "pc_$$" "INSERT INTO player_days VALUES ('pim', current_date, 'Pim')" && fail "a computer may write days itself"
as "pc_$$" "DELETE FROM answers" && fail "a computer may erase answers"
as "pc_$$" "UPDATE answers SET correct = 0" && fail "a computer may change answers"
as "pc_$$" "INSERT INTO answers VALUES ('1b6f8a2e-1d2c-4c3b-9a8e-5f6a7b8c9d0e', 'Pim', 'pim', now(), current_date, '-', 3, 4, '7', 1, 1200)" &&
    fail "a kind that is neither + nor x is taken"
as "juf_$$" "DELETE FROM answers WHERE player_key = 'sanne'; DELETE FROM player_days WHERE player_key = 'sanne'" ||
    fail "the teacher cannot erase"
"${admin[@]}" -d "$TARVIK_PG_DB" -c "DROP DATABASE $db" -c "DROP ROLE pc_$$" -c "DROP ROLE juf_$$" >/dev/null ||
    fail "cannot clean up"
echo "PASS: classroom.sql makes the table and the two roles; computers add and read, the teacher erases"
