#!/usr/bin/env python3
"""What a Standard MIDI File plays, as a text list, and whether two of them play the same.

  midi_notes.py list FILE.mid              the list (tempo, meter, and per channel the programs,
                                           controllers and notes, times in beats)
  midi_notes.py compare EXPECTED ACTUAL    EXPECTED and ACTUAL are .mid files or lists; prints
                                           every difference and exits 1 if there is one

Two tunes play the same when they have the same tempo, meter and length, and on every channel the
same programs, the same controller settings and the same notes: same pitch, same start, the
velocity and the end within the tolerances below. Channels are numbered 1-16, as in ABC's
%%MIDI channel. The lists in tests/tunes/ were taken from the MIDI files the game played before
its tunes were written in ABC; the tolerances are what abc2midi does differently.
"""
import struct
import sys
from fractions import Fraction

# abc2midi starts every track one MIDI tick (1/480 beat, under a millisecond) late; the lists
# round times to 1/10000 beat.
START_TOLERANCE = Fraction(1, 400)
# abc2midi ends its tracks 1/20 beat after the last bar.
END_OF_TUNE_TOLERANCE = Fraction(1, 16)
# The earlier files varied each note's velocity by up to 3 either way, at random; abc2midi gives
# every note of a voice the velocity of its place in the bar (%%MIDI beat).
VELOCITY_TOLERANCE = 3
# The earlier files shortened each note by 8% of its length; abc2midi shortens every note of a
# voice by the same amount (%%MIDI trim 1/12: the 8% of a unit note). So a longer note ends up to
# 8% of its length later, and a shorter one up to 1/24 beat earlier.
END_TOLERANCE = (Fraction(8, 100), Fraction(1, 32))  # of the length, plus beats


class MidiError(Exception):
    pass


def _vlq(data, i):
    value = 0
    for _ in range(4):
        if i >= len(data):
            raise MidiError("truncated variable-length number")
        b = data[i]
        i += 1
        value = (value << 7) | (b & 0x7F)
        if not b & 0x80:
            return value, i
    raise MidiError("variable-length number longer than 4 bytes")


def read_midi(data):
    """Returns (tempos, meters, programs, controls, notes, end); times are Fractions of a beat.

    tempos: [(time, beats per minute)], meters: [(time, "n/d")], programs: [(ch, time, program)],
    controls: [(ch, time, controller, value)], notes: [(ch, start, length, pitch, velocity)],
    end: where the last track ends. Raises MidiError on a file it cannot read.
    """
    try:
        return _read_midi(data)
    except (IndexError, struct.error):
        raise MidiError("an event is cut short")


def _read_midi(data):
    if len(data) < 14 or data[:4] != b"MThd":
        raise MidiError("not a Standard MIDI File")
    hlen, _fmt, ntracks, division = struct.unpack(">IHHH", data[4:14])
    if division & 0x8000 or division == 0:
        raise MidiError("time code division is not supported")
    pos = 8 + hlen
    tempos, meters, programs, controls, notes, end = [], [], [], [], [], Fraction(0)
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            raise MidiError("a track is missing")
        (tlen,) = struct.unpack(">I", data[pos + 4:pos + 8])
        track = data[pos + 8:pos + 8 + tlen]
        pos += 8 + tlen
        if len(track) != tlen:
            raise MidiError("a track is cut short")
        i, tick, status = 0, 0, 0
        sounding = {}  # (channel, pitch) -> [(start tick, velocity)]
        while i < len(track):
            delta, i = _vlq(track, i)
            tick += delta
            time = Fraction(tick, division)
            if track[i] == 0xFF:
                kind = track[i + 1]
                length, i = _vlq(track, i + 2)
                body = track[i:i + length]
                i += length
                if kind == 0x51:
                    tempos.append((time, Fraction(60_000_000, int.from_bytes(body, "big"))))
                elif kind == 0x58:
                    meters.append((time, "%d/%d" % (body[0], 1 << body[1])))
                elif kind == 0x2F:
                    end = max(end, time)
                continue
            if track[i] in (0xF0, 0xF7):
                length, i = _vlq(track, i + 1)
                i += length
                continue
            if track[i] & 0x80:
                status = track[i]
                i += 1
            elif not status:
                raise MidiError("data byte without a status")
            kind, ch = status & 0xF0, (status & 0x0F) + 1
            if kind in (0xC0, 0xD0):
                if kind == 0xC0:
                    programs.append((ch, time, track[i]))
                i += 1
                continue
            a, b = track[i], track[i + 1]
            i += 2
            if kind == 0x90 and b > 0:
                sounding.setdefault((ch, a), []).append((tick, b))
            elif kind in (0x80, 0x90):
                started = sounding.get((ch, a))
                if not started:
                    continue  # an end without a start: nothing sounds
                start, velocity = started.pop(0)
                notes.append((ch, Fraction(start, division), Fraction(tick - start, division), a, velocity))
            elif kind == 0xB0:
                controls.append((ch, time, a, b))
        for (ch, pitch), started in sounding.items():
            if started:
                raise MidiError("channel %d: note %d at beat %s never ends"
                                % (ch, pitch, beats(Fraction(started[0][0], division))))
    notes.sort(key=lambda n: (n[0], n[1], n[3]))
    programs.sort()
    controls.sort()
    return tempos, meters, programs, controls, notes, end


def beats(t):
    s = "%.4f" % float(t)
    return s.rstrip("0").rstrip(".") if "." in s else s


def listing(tune):
    tempos, meters, programs, controls, notes, end = tune
    out = ["end %s" % beats(end)]
    out += ["tempo %s %s" % (beats(t), beats(bpm)) for t, bpm in tempos]
    out += ["meter %s %s" % (beats(t), m) for t, m in meters]
    out += ["ch %d program %s %d" % (ch, beats(t), p) for ch, t, p in programs]
    out += ["ch %d control %s %d %d" % (ch, beats(t), c, v) for ch, t, c, v in controls]
    out += ["ch %d note %s %s %d %d" % (ch, beats(s), beats(l), p, v) for ch, s, l, p, v in notes]
    return out


def parse_listing(text):
    tempos, meters, programs, controls, notes, end = [], [], [], [], [], Fraction(0)
    for n, line in enumerate(text.splitlines(), 1):
        w = line.split("#", 1)[0].split()
        if not w:
            continue
        try:
            if w[0] == "end":
                end = Fraction(w[1])
            elif w[0] == "tempo":
                tempos.append((Fraction(w[1]), Fraction(w[2])))
            elif w[0] == "meter":
                meters.append((Fraction(w[1]), w[2]))
            elif w[0] == "ch" and w[2] == "program":
                programs.append((int(w[1]), Fraction(w[3]), int(w[4])))
            elif w[0] == "ch" and w[2] == "control":
                controls.append((int(w[1]), Fraction(w[3]), int(w[4]), int(w[5])))
            elif w[0] == "ch" and w[2] == "note":
                notes.append((int(w[1]), Fraction(w[3]), Fraction(w[4]), int(w[5]), int(w[6])))
            else:
                raise ValueError
        except (ValueError, IndexError):
            raise MidiError("line %d: cannot read '%s'" % (n, line))
    return tempos, meters, programs, controls, notes, end


def load(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] == b"MThd":
        return read_midi(data)
    return parse_listing(data.decode("utf-8"))


def _close(a, b):
    return abs(a - b) <= START_TOLERANCE


def compare(expected, actual):
    """Returns the differences as lines (none: the two play the same) and the largest deviations
    in start, end (beats) and velocity."""
    diffs = []
    (et, em, ep, ec, en, ee), (at, am, ap, ac, an, ae) = expected, actual
    if abs(ee - ae) > END_OF_TUNE_TOLERANCE:
        diffs.append("the tune ends at beat %s, expected %s" % (beats(ae), beats(ee)))

    def same_list(what, e, a, key):
        if [key(x) for x in e] != [key(x) for x in a]:
            diffs.append("%s: expected %s, got %s" % (what, [key(x) for x in e], [key(x) for x in a]))

    # abc2midi rounds the microseconds of a beat down, the old generator to the nearest.
    same_list("tempo", et, at, lambda x: (beats(x[0]), round(float(x[1]), 2)))
    same_list("meter", em, am, lambda x: (beats(x[0]), x[1]))
    # Programs and controllers are set once, before a channel's first note (abc2midi may set
    # one twice, at the start of two tracks).
    for what, e, a in (("programs", ep, ap), ("controllers", ec, ac)):
        for settings, notes in ((e, en), (a, an)):
            for s in settings:
                first = min((n[1] for n in notes if n[0] == s[0]), default=s[1])
                if s[1] > first:
                    diffs.append("channel %d changes %s at beat %s, after its first note" % (s[0], what, beats(s[1])))
        same_list(what, sorted({(s[0],) + s[2:] for s in e}), sorted({(s[0],) + s[2:] for s in a}), lambda x: x)
    worst = {"start": Fraction(0), "end": Fraction(0), "velocity": 0}
    for ch in sorted({n[0] for n in en} | {n[0] for n in an}):
        e = [n for n in en if n[0] == ch]
        a = [n for n in an if n[0] == ch]
        if len(e) != len(a):
            diffs.append("ch %d: %d notes expected, %d found" % (ch, len(e), len(a)))
        for x, y in zip(e, a):
            where = "ch %d beat %s pitch %d" % (ch, beats(x[1]), x[3])
            if abs(x[1] - y[1]) > START_TOLERANCE or x[3] != y[3]:
                diffs.append("%s: found pitch %d at beat %s instead" % (where, y[3], beats(y[1])))
                break  # the rest of the channel is out of step
            if abs(x[4] - y[4]) > VELOCITY_TOLERANCE:
                diffs.append("%s: velocity %d, expected %d" % (where, y[4], x[4]))
            end = abs((x[1] + x[2]) - (y[1] + y[2]))
            if end > END_TOLERANCE[0] * x[2] + END_TOLERANCE[1]:
                diffs.append("%s: ends at beat %s, expected %s" % (where, beats(y[1] + y[2]), beats(x[1] + x[2])))
            worst["start"] = max(worst["start"], abs(x[1] - y[1]))
            worst["end"] = max(worst["end"], end)
            worst["velocity"] = max(worst["velocity"], abs(x[4] - y[4]))
    return diffs, worst


def ms(beat_count, tune):
    tempos = tune[0]
    return float(beat_count) * 60000 / float(tempos[0][1] if tempos else 120)


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "list":
            print("\n".join(listing(load(argv[2]))))
            return 0
        if len(argv) == 4 and argv[1] == "compare":
            expected = load(argv[2])
            diffs, worst = compare(expected, load(argv[3]))
            for d in diffs:
                print("%s: %s" % (argv[3], d))
            if not diffs:
                print("%s plays the same as %s: notes start within %.1f ms and end within %.0f ms, "
                      "velocities within %d" % (argv[3], argv[2], ms(worst["start"], expected),
                                                ms(worst["end"], expected), worst["velocity"]))
            return 1 if diffs else 0
    except (OSError, MidiError, UnicodeDecodeError) as e:
        print("midi_notes: %s" % e, file=sys.stderr)
        return 2
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
