-- The class database of TARVIK on a PostgreSQL server: every child's answers from every computer
-- of a school. Run once, as the database's owner, in the database that tarvik.conf names:
--   psql -d tarvik -f /usr/share/games/tarvik/classroom.sql
-- It makes the tables, the indexes of the child's map and of the view for grown-ups, and two
-- roles without login, to be granted to the real login roles:
--   tarvik_computer  the computers: add answers and read them, nothing else
--   tarvik_teacher   the teacher: read, add and erase (a player's answers, from the grown-ups' view)
-- Running it again changes nothing.

CREATE TABLE IF NOT EXISTS answers (
    uid        uuid PRIMARY KEY,          -- made on the computer when the answer is recorded
    player     text NOT NULL,
    player_key text NOT NULL,             -- the name trimmed, inner spaces made one, case folded
    played_at  timestamptz NOT NULL,
    played_on  date NOT NULL,             -- the computer's local day
    kind       char(1) NOT NULL CHECK (kind IN ('+', 'x')),
    a          smallint NOT NULL CHECK (a BETWEEN 1 AND 6),   -- column die
    b          smallint NOT NULL CHECK (b BETWEEN 1 AND 6),   -- row die
    given      text NOT NULL,
    correct    smallint NOT NULL CHECK (correct IN (0, 1)),
    ms         integer NOT NULL CHECK (ms >= 0)               -- from the click on the lit cell to OK
);

-- The map: the last answers of each fact of one player.
CREATE INDEX IF NOT EXISTS answers_fact ON answers (player_key, kind, a, b, played_at);
-- The view for grown-ups: one player's days of one kind, with what they are counted from, read
-- from the index alone (a pupil's answers of a year lie on thousands of the table's pages).
-- It takes the place of an index of player, day and name, which the table of days below made
-- unneeded.
DROP INDEX IF EXISTS answers_day;
CREATE INDEX IF NOT EXISTS answers_days ON answers (player_key, kind, played_on) INCLUDE (correct, ms);
-- The hardest facts of the last 30 days.
CREATE INDEX IF NOT EXISTS answers_time ON answers (player_key, played_at);

-- The view for grown-ups: one row per player and day played, kept by the trigger below, so that
-- the list of players does not read every answer of the school.
CREATE TABLE IF NOT EXISTS player_days (
    player_key text NOT NULL,
    played_on  date NOT NULL,
    player     text NOT NULL,             -- the name as written that day
    PRIMARY KEY (player_key, played_on)
);

-- Runs as the owner of the tables: the computers add answers, and their days come with them.
CREATE OR REPLACE FUNCTION tarvik_note_day() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    EXECUTE format('INSERT INTO %I.player_days AS d (player_key, played_on, player) VALUES ($1, $2, $3)'
                   ' ON CONFLICT (player_key, played_on) DO UPDATE SET player = EXCLUDED.player'
                   ' WHERE d.player < EXCLUDED.player', TG_TABLE_SCHEMA)
        USING NEW.player_key, NEW.played_on, NEW.player;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION tarvik_note_day() FROM PUBLIC;

CREATE OR REPLACE TRIGGER answers_note_day AFTER INSERT ON answers
    FOR EACH ROW EXECUTE FUNCTION tarvik_note_day();

-- The days of answers that were there before the table of days.
INSERT INTO player_days (player_key, played_on, player)
    SELECT player_key, played_on, max(player) FROM answers GROUP BY player_key, played_on
    ON CONFLICT (player_key, played_on) DO NOTHING;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tarvik_computer') THEN
        CREATE ROLE tarvik_computer NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'tarvik_teacher') THEN
        CREATE ROLE tarvik_teacher NOLOGIN;
    END IF;
END
$$;

REVOKE ALL ON answers, player_days FROM PUBLIC;
GRANT SELECT, INSERT ON answers TO tarvik_computer;
GRANT SELECT ON player_days TO tarvik_computer;
GRANT SELECT, INSERT, DELETE ON answers TO tarvik_teacher;
GRANT SELECT, DELETE ON player_days TO tarvik_teacher;
