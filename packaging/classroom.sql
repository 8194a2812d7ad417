-- The class database of TARVIK on a PostgreSQL server: every answer of the children of one class,
-- from every computer they play on. One database per class (docs/classroom.md says why). Run once,
-- as the database's owner, in the database that tarvik.conf names:
--   psql -d tarvik -f /usr/share/games/tarvik/classroom.sql
-- It makes the tables, the indexes of the child's map and of the view for grown-ups, the
-- functions through which the computers read, and two roles without login named after the
-- database, to be granted to the real login roles (for the database tarvik):
--   tarvik_computer  the computers: add answers, read one child's last answers by name, and
--                    learn which of the names they hold were erased; nothing else
--   tarvik_teacher   the teacher: add answers, read the whole class, and erase a child (always
--                    recorded)
-- Only these two roles may connect to the database. Running the script again changes nothing;
-- run on a database made by an earlier version, it brings it up to this one (and takes away the
-- wider rights that version gave).
--
-- The server keeps its own truth: whatever a computer sends, the server makes the player's key
-- from the name, notes when the answer arrived, refuses what cannot be an answer, and drops an
-- answer of a child erased after it was played.

-- Every object of the class in the schema public, and every function's body names it.
SET search_path = public;

-- The key under which a name is kept: the white space at its ends taken away, inner white space
-- made one space, composed (NFC) and lower-cased. AnswerSource::playerKey makes the same key on the
-- computer for its own file; the two differ only where Unicode's case folding and the server's
-- lower() do (docs/classroom.md), and the server never takes the computer's key.
CREATE OR REPLACE FUNCTION public.tarvik_key(name text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    RETURN lower(normalize(btrim(regexp_replace(name, '\s+', ' ', 'g')), NFC));

CREATE TABLE IF NOT EXISTS public.answers (
    uid        uuid PRIMARY KEY,          -- made on the computer when the answer is recorded
    player     text NOT NULL,             -- trimmed by the server
    player_key text NOT NULL,             -- tarvik_key(player), made by the server
    played_at  timestamptz NOT NULL,
    played_on  date NOT NULL,             -- the computer's local day
    kind       char(1) NOT NULL CHECK (kind IN ('+', 'x')),
    a          smallint NOT NULL CHECK (a BETWEEN 1 AND 6),   -- column die
    b          smallint NOT NULL CHECK (b BETWEEN 1 AND 6),   -- row die
    given      text NOT NULL,
    correct    smallint NOT NULL CHECK (correct IN (0, 1)),
    ms         integer NOT NULL CHECK (ms >= 0)               -- from the click on the lit cell to OK
);
-- When the answer reached the server (the server's clock, whatever the computer's says).
ALTER TABLE public.answers ADD COLUMN IF NOT EXISTS arrived_at timestamptz NOT NULL DEFAULT now();

-- What an answer can be: a name as the splash takes it (at most 15 characters), what the answer
-- box takes (at most 2), a time within an hour. Added once; rows of an earlier version that break
-- one are left as they are (the check stays NOT VALID and holds for every new row).
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT * FROM (VALUES
            ('answers_player_length', 'CHECK (char_length(player) BETWEEN 1 AND 15)'),
            ('answers_given_length', 'CHECK (char_length(given) <= 2)'),
            ('answers_ms_range', 'CHECK (ms BETWEEN 0 AND 3600000)')) AS v(name, rule)
    LOOP
        CONTINUE WHEN EXISTS (SELECT FROM pg_catalog.pg_constraint
                              WHERE conrelid = 'public.answers'::regclass AND conname = c.name);
        EXECUTE format('ALTER TABLE public.answers ADD CONSTRAINT %I %s NOT VALID', c.name, c.rule);
        BEGIN
            EXECUTE format('ALTER TABLE public.answers VALIDATE CONSTRAINT %I', c.name);
        EXCEPTION WHEN check_violation THEN
            RAISE NOTICE 'answers: older rows break %; it holds for new rows', c.name;
        END;
    END LOOP;
END
$$;

-- The map: the last answers of each fact of one player.
CREATE INDEX IF NOT EXISTS answers_fact ON public.answers (player_key, kind, a, b, played_at);
-- The view for grown-ups: one player's days of one kind, with what they are counted from, read
-- from the index alone (a pupil's answers of a year lie on thousands of the table's pages).
-- It takes the place of an index of player, day and name, which the table of days below made
-- unneeded.
DO $$
BEGIN
    IF pg_catalog.to_regclass('public.answers_day') IS NOT NULL THEN
        DROP INDEX public.answers_day;
    END IF;
END
$$;
CREATE INDEX IF NOT EXISTS answers_days ON public.answers (player_key, kind, played_on) INCLUDE (correct, ms);
-- The hardest facts of the last 30 days.
CREATE INDEX IF NOT EXISTS answers_time ON public.answers (player_key, played_at);

-- The view for grown-ups: one row per player and day played, kept by the trigger below, so that
-- the list of players does not read every answer of the class.
CREATE TABLE IF NOT EXISTS public.player_days (
    player_key text NOT NULL,
    played_on  date NOT NULL,
    player     text NOT NULL,             -- the name as first written that day
    PRIMARY KEY (player_key, played_on)
);

-- The erased players: an answer played at or before an erasure of its player is not taken, so a
-- computer that still held the child's answers cannot bring the child back.
CREATE TABLE IF NOT EXISTS public.erasures (
    player_key text NOT NULL,
    erased_at  timestamptz NOT NULL DEFAULT now(),
    PRIMARY KEY (player_key, erased_at)
);

-- The players, each by the name as it first arrived: the view shows this name, and an answer sent
-- under another spelling, or with another key, cannot change it.
DO $$
BEGIN
    IF pg_catalog.to_regclass('public.players') IS NOT NULL THEN
        RETURN;
    END IF;
    CREATE TABLE public.players (
        player_key text PRIMARY KEY,
        player     text NOT NULL,
        first_seen timestamptz NOT NULL DEFAULT now()
    );
    -- A database of an earlier version: its keys were made by the computers. They become the
    -- server's, with the days they were noted under.
    UPDATE public.answers SET player_key = public.tarvik_key(player), player = pg_catalog.btrim(player)
        WHERE player_key IS DISTINCT FROM public.tarvik_key(player) OR player <> pg_catalog.btrim(player);
    DELETE FROM public.player_days WHERE player_key IS DISTINCT FROM public.tarvik_key(player);
    INSERT INTO public.player_days (player_key, played_on, player)
        SELECT DISTINCT ON (player_key, played_on) player_key, played_on, player FROM public.answers
        ORDER BY player_key, played_on, played_at, uid
        ON CONFLICT (player_key, played_on) DO NOTHING;
    -- Each player by the spelling of the earliest answer.
    INSERT INTO public.players (player_key, player, first_seen)
        SELECT DISTINCT ON (player_key) player_key, player, played_at FROM public.answers
        ORDER BY player_key, played_at, uid;
END
$$;

-- Before an answer is stored, as the owner of the tables. Answers of one player and that
-- player's erasure take a lock on the key (shared by the answers, whole by the erasure), so an
-- answer sent while the teacher erases is either erased with the rest or dropped here.
CREATE OR REPLACE FUNCTION public.tarvik_arrive() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    NEW.player := btrim(NEW.player);
    NEW.player_key := public.tarvik_key(NEW.player);
    NEW.arrived_at := now();
    IF NEW.played_at > now() + interval '1 day' THEN
        RAISE EXCEPTION 'an answer played at % lies in the future', NEW.played_at
            USING ERRCODE = 'check_violation';
    END IF;
    PERFORM pg_advisory_xact_lock_shared(7541, hashtext(NEW.player_key));
    IF EXISTS (SELECT FROM public.erasures AS e
               WHERE e.player_key = NEW.player_key AND e.erased_at >= NEW.played_at) THEN
        RETURN NULL;
    END IF;
    RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION public.tarvik_arrive() FROM PUBLIC;

CREATE OR REPLACE TRIGGER answers_arrive BEFORE INSERT ON public.answers
    FOR EACH ROW EXECUTE FUNCTION public.tarvik_arrive();

-- After an answer is stored: its player and its day, the first spelling kept.
CREATE OR REPLACE FUNCTION public.tarvik_note_day() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    INSERT INTO public.players (player_key, player, first_seen)
        VALUES (NEW.player_key, NEW.player, NEW.arrived_at)
        ON CONFLICT (player_key) DO NOTHING;
    INSERT INTO public.player_days (player_key, played_on, player)
        VALUES (NEW.player_key, NEW.played_on, NEW.player)
        ON CONFLICT (player_key, played_on) DO NOTHING;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION public.tarvik_note_day() FROM PUBLIC;

CREATE OR REPLACE TRIGGER answers_note_day AFTER INSERT ON public.answers
    FOR EACH ROW EXECUTE FUNCTION public.tarvik_note_day();

-- The child's map: the last per_fact answers (at most 10) of each fact of one player, by name,
-- newest first. One short walk down answers_fact per fact, instead of every answer of the player.
CREATE OR REPLACE FUNCTION public.tarvik_recent(name text, per_fact int)
    RETURNS TABLE (kind char(1), a smallint, b smallint, correct smallint, ms integer, uid uuid,
                   played_at timestamptz)
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT f.kind, f.a, f.b, r.correct, r.ms, r.uid, r.played_at
    FROM (SELECT k::char(1) AS kind, x::smallint AS a, y::smallint AS b
          FROM unnest(ARRAY['+', 'x']) AS k, generate_series(1, 6) AS x, generate_series(1, 6) AS y) AS f
    CROSS JOIN public.tarvik_key(tarvik_recent.name) AS p(key)
    CROSS JOIN LATERAL (
        SELECT s.correct, s.ms, s.uid, s.played_at FROM public.answers AS s
        WHERE s.player_key = p.key AND s.kind = f.kind AND s.a = f.a AND s.b = f.b
        ORDER BY s.played_at DESC, s.uid DESC
        LIMIT least(greatest(tarvik_recent.per_fact, 0), 10)) AS r
$$;

-- Which of the given names were erased, and when last. A computer asks for the names in its own
-- file only, so it learns nothing of the other children.
CREATE OR REPLACE FUNCTION public.tarvik_erased(names text[])
    RETURNS TABLE (name text, erased_at timestamptz)
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT n.name, max(e.erased_at)
    FROM unnest(tarvik_erased.names) AS n(name)
    JOIN public.erasures AS e ON e.player_key = public.tarvik_key(n.name)
    GROUP BY n.name
$$;

-- Erases every answer of one player (any spelling of the name), the player's days and name, and
-- records the erasure; the number of answers erased. Each statement sees what was committed when
-- it began, so the answers that waited for the lock are erased too.
CREATE OR REPLACE FUNCTION public.tarvik_erase(name text) RETURNS bigint
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    key constant text := public.tarvik_key(tarvik_erase.name);
    erased bigint;
BEGIN
    PERFORM pg_advisory_xact_lock(7541, hashtext(key));
    INSERT INTO public.erasures (player_key) VALUES (key) ON CONFLICT DO NOTHING;
    DELETE FROM public.answers AS s WHERE s.player_key = key;
    GET DIAGNOSTICS erased = ROW_COUNT;
    DELETE FROM public.player_days AS d WHERE d.player_key = key;
    DELETE FROM public.players AS p WHERE p.player_key = key;
    RETURN erased;
END
$$;

-- The rights: nothing for anyone but the class's two roles, and for those only what they need.
-- Taken away first, so that a database of an earlier version loses the wider rights it gave.
DO $$
DECLARE
    computer constant text := current_database() || '_computer';
    teacher constant text := current_database() || '_teacher';
BEGIN
    IF octet_length(teacher) > 63 THEN
        RAISE EXCEPTION 'the database name % is too long for its roles (at most 54 bytes)',
            current_database();
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = computer) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', computer);
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = teacher) THEN
        EXECUTE format('CREATE ROLE %I NOLOGIN', teacher);
    END IF;
    -- A class's roles connect to their own class's database alone.
    EXECUTE format('REVOKE CONNECT, TEMPORARY ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO %I, %I', current_database(), computer, teacher);
    REVOKE CREATE ON SCHEMA public FROM PUBLIC;

    EXECUTE format('REVOKE ALL ON public.answers, public.player_days, public.players, public.erasures'
                   ' FROM PUBLIC, %1$I, %2$I', computer, teacher);
    EXECUTE format('REVOKE ALL ON FUNCTION public.tarvik_recent(text, int), public.tarvik_erased(text[]),'
                   ' public.tarvik_erase(text) FROM PUBLIC, %1$I, %2$I', computer, teacher);

    -- The teacher's computer records the answers played on it too, like any computer of the class.
    EXECUTE format('GRANT INSERT ON public.answers TO %1$I, %2$I', computer, teacher);
    EXECUTE format('GRANT SELECT ON public.answers, public.player_days, public.players, public.erasures'
                   ' TO %I', teacher);
    EXECUTE format('GRANT EXECUTE ON FUNCTION public.tarvik_recent(text, int),'
                   ' public.tarvik_erased(text[]) TO %1$I, %2$I', computer, teacher);
    EXECUTE format('GRANT EXECUTE ON FUNCTION public.tarvik_erase(text) TO %I', teacher);
END
$$;
