#!/usr/bin/env python3
"""tools/midi_notes.py: that it reads what a MIDI file plays, and sees each kind of difference."""
import io
import os
import tempfile
import struct
import unittest
from contextlib import redirect_stderr, redirect_stdout

import midi_notes


def track(*events):
    body = b"".join(events) + b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


# A tune of two tracks at 96 ticks a beat: a conductor (tempo 120, 6/8) and channel 3 with its
# program, volume, and three notes: one ended by a note-off, one by a note-on of velocity 0 in
# running status, and a chord tone that sounds on past the others.
SMALL = (b"MThd" + struct.pack(">IHHH", 6, 1, 2, 96)
         + track(b"\x00\xff\x51\x03\x07\xa1\x20", b"\x00\xff\x58\x04\x06\x03\x24\x08")
         + track(b"\x00\xc2\x30", b"\x00\xb2\x07\x64",
                 b"\x00\x92\x3c\x50", b"\x00\x40\x46",  # two note-ons, the second in running status
                 b"\x30\x82\x3c\x40",                    # half a beat later the first ends
                 b"\x00\x92\x3e\x5a", b"\x60\x3e\x00",   # a third note, a beat long, ended by velocity 0
                 b"\x18\x40\x00"))                       # the chord tone ends last, at beat 1.75

LISTING = """end 1.75
tempo 0 120
meter 0 6/8
ch 3 program 0 48
ch 3 control 0 7 100
ch 3 note 0 0.5 60 80
ch 3 note 0 1.75 64 70
ch 3 note 0.5 1 62 90
"""


class MidiNotesTest(unittest.TestCase):
    def test_reads_what_plays(self):
        self.assertEqual("\n".join(midi_notes.listing(midi_notes.read_midi(SMALL))) + "\n", LISTING)
        # The list reads back as the same tune.
        self.assertEqual(midi_notes.listing(midi_notes.parse_listing(LISTING)),
                         midi_notes.listing(midi_notes.read_midi(SMALL)))

    def test_compare(self):
        base = midi_notes.parse_listing(LISTING)
        cases = [
            # (what, the changed line, the new line, a difference expected)
            ("one tick late and a little shorter", "ch 3 note 0.5 1 62 90", "ch 3 note 0.5021 0.94 62 90", False),
            ("velocity within 3", "ch 3 note 0 0.5 60 80", "ch 3 note 0 0.5 60 83", False),
            ("tempo rounded differently", "tempo 0 120", "tempo 0 120.0003", False),
            ("tune end a tick later", "end 1.75", "end 1.77", False),
            ("other pitch", "ch 3 note 0.5 1 62 90", "ch 3 note 0.5 1 63 90", True),
            ("start off by an eighth of a beat", "ch 3 note 0.5 1 62 90", "ch 3 note 0.625 1 62 90", True),
            ("velocity off by 4", "ch 3 note 0 0.5 60 80", "ch 3 note 0 0.5 60 84", True),
            ("ends a fifth of its length later", "ch 3 note 0 1.75 64 70", "ch 3 note 0 2.1 64 70", True),
            ("a note missing", "ch 3 note 0 1.75 64 70", "", True),
            ("on another channel", "ch 3 note 0 1.75 64 70", "ch 4 note 0 1.75 64 70", True),
            ("other program", "ch 3 program 0 48", "ch 3 program 0 49", True),
            ("program after the first note", "ch 3 program 0 48", "ch 3 program 0.5 48", True),
            ("other volume", "ch 3 control 0 7 100", "ch 3 control 0 7 90", True),
            ("other tempo", "tempo 0 120", "tempo 0 121", True),
            ("other meter", "meter 0 6/8", "meter 0 3/4", True),
            ("tune ends a beat later", "end 1.75", "end 2.75", True),
        ]
        for what, old, new, differs in cases:
            with self.subTest(what):
                self.assertIn(old + "\n", LISTING)
                changed = midi_notes.parse_listing(LISTING.replace(old + "\n", new + "\n"))
                diffs, _ = midi_notes.compare(base, changed)
                self.assertEqual(bool(diffs), differs, diffs)

    def test_bad_input_is_reported(self):
        cases = [
            ("not MIDI", b"RIFF\x00\x00\x00\x00WAVE"),
            ("cut short", SMALL[:-9]),
            ("a track missing", SMALL[:14 + 8 + 19]),
            ("a note that never ends", SMALL.replace(b"\x18\x40\x00", b"\x18\x41\x00")),
        ]
        for what, data in cases:
            with self.subTest(what):
                with self.assertRaises(midi_notes.MidiError):
                    midi_notes.read_midi(data)
        with self.assertRaises(midi_notes.MidiError):
            midi_notes.parse_listing("ch 3 note 0 half 60 80\n")

    def test_command_exit_codes(self):
        with tempfile.TemporaryDirectory() as d:
            mid, same, other, bad = (os.path.join(d, n) for n in ("a.mid", "a.notes", "b.notes", "c.notes"))
            with open(mid, "wb") as f:
                f.write(SMALL)
            for path, text in ((same, LISTING), (other, LISTING.replace("62 90", "63 90")), (bad, "nonsense\n")):
                with open(path, "w") as f:
                    f.write(text)
            for args, rc in (([same, mid], 0), ([other, mid], 1), ([bad, mid], 2), ([same, d + "/none.mid"], 2)):
                with self.subTest(args=args), redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()):
                    self.assertEqual(midi_notes.main(["midi_notes.py", "compare"] + args), rc)


if __name__ == "__main__":
    unittest.main()
