/*
 * Turns a tune's text into a General MIDI file held in memory, along with its title and playing
 * time. Parsing first fills one structure with settings, voices and the raw text of each part. The
 * parts are then played out in the given order, each voice appending notes with absolute ticks to
 * its own list. Last, every list becomes a track of delta times and MIDI bytes, behind a first
 * track that holds title, meter and tempo. Bad input throws an error that says where it was found,
 * so no partial result comes back.
 */
#include "tune.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tune {
namespace {

// Ticks per quarter note. 480 splits evenly by 2, 3 and 5, so eighths (240) and eighth triplets
// (160) land on whole ticks.
constexpr int kPpq = 480;
constexpr int kWhole = 4 * kPpq;

// One instrument line with its defaults. Only the pulse style plays `note`, as a fixed MIDI pitch;
// the other styles work out their pitches and shift them by `octave`.
struct Voice {
    std::string name;
    int program = 0, channel = 0, volume = 100, pan = 64, reverb = 40, velocity = 90, octave = 0, note = 45;
    std::string style = "notes";
};

// A sounding note. `tick` counts from the start of the whole tune, not of the part, and `length`
// is the written length; the small gap between notes is cut later, in render().
struct Event {
    int tick, length, pitch, velocity;
};

// The parsed file. Meter, unit and key are single values for the whole tune: they are applied at
// rendering, so a later line replaces an earlier one even for parts written above it.
struct Tune {
    std::string title;
    double tempo = 120;
    int beats = 4, beatUnit = 4;
    int unitTicks = kWhole / 8;
    int keyAlter[7] = {0, 0, 0, 0, 0, 0, 0}; // C D E F G A B
    std::vector<Voice> voices;
    std::vector<std::string> order;
    std::map<std::string, std::map<std::string, std::string>> parts; // part -> voice -> text
    // 4/4 gives 4 * 1920 / 4 = 1920 ticks and 6/8 gives 6 * 1920 / 8 = 1440. parse() admits only
    // beat units 2, 4 and 8, which divide a whole note exactly.
    int barTicks() const { return beats * kWhole / beatUnit; }
};

// Marked noreturn so callers can use it as the last branch of a choice: setKey() may leave `major`
// unset there because nothing runs on.
[[noreturn]] void fail(const std::string &where, const std::string &what) {
    throw std::runtime_error(where + ": " + what);
}

// Strips '\r' too, so lines with Windows endings parse the same as others.
std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Gives the place in C D E F G A B, the index shared by keyAlter, kLetterSemitone and the
// accidental slots. Either case is accepted.
int letterIndex(char c) {
    static const char *letters = "CDEFGAB";
    const char *p = std::strchr(letters, std::toupper(static_cast<unsigned char>(c)));
    return p ? int(p - letters) : -1;
}
const int kLetterSemitone[7] = {0, 2, 4, 5, 7, 9, 11};

// Reads a letter and its accidentals and leaves i just past them, so the caller can take the rest
// as a mode or chord quality. "Bbm" gives 10 and leaves "m".
int pitchClassOf(const std::string &name, size_t &i) {
    const int li = letterIndex(name[i]);
    if (li < 0)
        return -1;
    int pc = kLetterSemitone[li];
    ++i;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        pc += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Adding 12 first keeps a flattened C from going negative: "Cb" is (-1 + 12) % 12 = 11, and
    // "B#" wraps to 0.
    return (pc + 12) % 12;
}

// Key names: a major tonic ("G", "Bb"), or a tonic with a mode ("Em", "Edor", "Amix").
void setKey(Tune &t, const std::string &key, const std::string &where) {
    size_t i = 0;
    int tonic = pitchClassOf(key, i);
    if (tonic < 0)
        fail(where, "bad key '" + key + "'");
    // A mode is turned into the major key with the same notes, so one table of signatures does for
    // all. "Em" is (4 + 3) % 12 = 7, G major with one sharp; "Edor" is (4 + 10) % 12 = 2, D major
    // with two.
    const std::string mode = key.substr(i);
    int major;
    if (mode.empty() || mode == "maj")
        major = tonic;
    else if (mode == "m" || mode == "min")
        major = (tonic + 3) % 12;
    else if (mode == "dor")
        major = (tonic + 10) % 12;
    else if (mode == "mix")
        major = (tonic + 5) % 12;
    else
        fail(where, "bad mode '" + mode + "'");
    // Sharps (positive) or flats (negative) of each major key, by tonic pitch class.
    static const int sharps[12] = {0, -5, 2, -3, 4, -1, 6, 1, -4, 3, -2, 5};
    const int n = sharps[major];
    static const int sharpOrder[7] = {3, 0, 4, 1, 5, 2, 6}; // F C G D A E B
    static const int flatOrder[7] = {6, 2, 5, 1, 4, 0, 3};  // B E A D G C F
    // Clear first, or a second key line would add its sharps or flats to those of the first.
    std::fill(std::begin(t.keyAlter), std::end(t.keyAlter), 0);
    // Takes the first |n| letters in the customary order. For D major n is 2, so indices 3 and 0,
    // F and C, are raised.
    for (int k = 0; k < std::abs(n); ++k)
        t.keyAlter[n > 0 ? sharpOrder[k] : flatOrder[k]] = n > 0 ? 1 : -1;
}

// Accepts a number only if it fills the whole string, so "12x" is refused. The throw inside lands
// in the catch below, which gives every failure the same message with its place.
int toInt(const std::string &s, const std::string &where) {
    try {
        size_t used = 0;
        int v = std::stoi(s, &used);
        if (used != s.size())
            throw std::invalid_argument(s);
        return v;
    } catch (const std::exception &) {
        fail(where, "not a number: '" + s + "'");
    }
}

Tune parse(const std::string &text, const std::string &source) {
    Tune t;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = source + ":" + std::to_string(lineNo);
        if (size_t hash = line.find('#'); hash != std::string::npos) {
            // '#' is a comment only at the start or after a blank; inside chord names it is a sharp.
            size_t pos = hash;
            // Steps over each '#' that follows a non-blank. In "G F#m # turn" the one at index 3
            // follows 'F' and is passed by; the one at 6 follows a blank and cuts the line there.
            while (pos != std::string::npos && pos > 0 &&
                   !std::isspace(static_cast<unsigned char>(line[pos - 1])))
                pos = line.find('#', pos + 1);
            if (pos != std::string::npos)
                line.erase(pos);
        }
        line = trim(line);
        if (line.empty())
            continue;
        // "<part>.<voice>: content"
        const size_t colon = line.find(':');
        const size_t dot = line.find('.');
        const size_t space = line.find_first_of(" \t");
        // The colon must come before any blank, so a title such as "title No. 2: Waltz" is not
        // taken for a part.
        if (colon != std::string::npos && dot != std::string::npos && dot < colon &&
            (space == std::string::npos || space > colon)) {
            const std::string part = line.substr(0, dot);
            std::istringstream names(line.substr(dot + 1, colon - dot - 1));
            // One line may serve several voices, "A.lead,bass: ...", and each gets its own copy of
            // the text. The voices must be declared higher up in the file, since the names are
            // checked here.
            for (std::string voice; std::getline(names, voice, ',');) {
                if (std::none_of(t.voices.begin(), t.voices.end(),
                                 [&](const Voice &v) { return v.name == voice; }))
                    fail(where, "unknown voice '" + voice + "'");
                std::string &body = t.parts[part][voice];
                // Further lines for the same part and voice are joined on. The blank keeps the
                // last chord of one line from running into the first of the next.
                body += ' ';
                body += line.substr(colon + 1);
            }
            continue;
        }
        std::istringstream words(line);
        std::string kw;
        words >> kw;
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w);
        // Checks for a minimum only; values beyond those a keyword reads are ignored.
        auto need = [&](size_t n) {
            if (args.size() < n)
                fail(where, "'" + kw + "' needs " + std::to_string(n) + " values");
        };
        if (kw == "title") {
            // Cut from the line itself rather than from the split words, so spacing inside the
            // title is kept.
            t.title = trim(line.substr(5));
        } else if (kw == "tempo") {
            need(1);
            // Quarter notes per minute whatever the beat unit is, because render() turns it
            // straight into microseconds per quarter.
            t.tempo = toInt(args[0], where);
        } else if (kw == "meter") {
            need(2);
            t.beats = toInt(args[0], where);
            t.beatUnit = toInt(args[1], where);
            if (t.beats < 1 || (t.beatUnit != 2 && t.beatUnit != 4 && t.beatUnit != 8))
                fail(where, "unsupported meter");
        } else if (kw == "unit") {
            need(1);
            const size_t slash = args[0].find('/');
            if (slash == std::string::npos)
                fail(where, "unit is written n/d");
            // The length of a note without a length mark: "1/8" gives 1920 / 8 = 240 ticks, "1/16"
            // gives 120.
            t.unitTicks =
                kWhole * toInt(args[0].substr(0, slash), where) / toInt(args[0].substr(slash + 1), where);
        } else if (kw == "key") {
            need(1);
            setKey(t, args[0], where);
        } else if (kw == "order") {
            t.order = args;
        } else if (kw == "voice") {
            need(1);
            Voice v;
            v.name = args[0];
            // args[0] is the name, so settings start at 1 and go in twos. The k + 1 test keeps a
            // last key without a value from reading past the end; the size check after the loop
            // then reports it.
            for (size_t k = 1; k + 1 < args.size(); k += 2) {
                const std::string &key = args[k], &val = args[k + 1];
                if (key == "style")
                    v.style = val;
                else if (key == "program")
                    v.program = toInt(val, where);
                else if (key == "channel")
                    v.channel = toInt(val, where);
                else if (key == "volume")
                    v.volume = toInt(val, where);
                else if (key == "pan")
                    v.pan = toInt(val, where);
                else if (key == "reverb")
                    v.reverb = toInt(val, where);
                else if (key == "velocity")
                    v.velocity = toInt(val, where);
                else if (key == "octave")
                    v.octave = toInt(val, where);
                else if (key == "note")
                    v.note = toInt(val, where);
                else
                    fail(where, "unknown voice setting '" + key + "'");
            }
            // A name plus whole pairs is an odd count, so an even one means a key lacks its value.
            if (args.size() % 2 == 0)
                fail(where, "voice settings come in pairs");
            static const char *styles[] = {"notes", "bass", "chick", "block", "pulse"};
            if (std::none_of(std::begin(styles), std::end(styles),
                             [&](const char *s) { return v.style == s; }))
                fail(where, "unknown style '" + v.style + "'");
            // The channel is later OR-ed into the low four bits of a status byte, and the program
            // goes out as a 7-bit data byte. Larger values would turn into other MIDI messages.
            if (v.channel < 0 || v.channel > 15 || v.program < 0 || v.program > 127)
                fail(where, "channel 0..15, program 0..127");
            // The name is the key for both the part texts and the note lists. The channel carries
            // program, volume and pan, so two voices on one channel would overwrite each other's
            // sound.
            for (const Voice &o : t.voices)
                if (o.channel == v.channel || o.name == v.name)
                    fail(where, "voice name and channel must be unique");
            t.voices.push_back(v);
        } else {
            fail(where, "unknown line '" + kw + "'");
        }
    }
    // Checked after the last line, so the order may stand above the parts it names. It may also
    // name a part more than once.
    if (t.order.empty())
        fail(source, "no order");
    for (const std::string &p : t.order)
        if (!t.parts.count(p))
            fail(source, "order names unknown part '" + p + "'");
    return t;
}

// Main beats (bass) and off beats (chords) of a bar, in ticks.
void beatGrid(const Tune &t, std::vector<int> &mains, std::vector<int> &offs, int &offLength) {
    const int beat = kWhole / t.beatUnit;
    // Compound meters count in groups of three eighths, with the chord on the third. 6/8 gives
    // main beats 0 and 720, off beats 480 and 1200, and an off-beat length of 240 * 4 / 5 = 192.
    if (t.beatUnit == 8 && t.beats % 3 == 0 && t.beats > 3) {
        for (int g = 0; g < t.beats / 3; ++g) {
            mains.push_back(g * 3 * beat);
            offs.push_back(g * 3 * beat + 2 * beat);
        }
        offLength = beat * 4 / 5;
        return;
    }
    for (int b = 0; b < t.beats; ++b) {
        // An even meter longer than two beats has a second main beat halfway: 4/4 gives mains 0
        // and 960 with offs 480 and 1440. 3/4 has only its first beat as main, with offs 480 and
        // 960.
        const bool main = b == 0 || (t.beats % 2 == 0 && t.beats > 2 && b == t.beats / 2);
        (main ? mains : offs).push_back(b * beat);
    }
    offLength = beat / 2;
}

struct Chord {
    int root = -1; // pitch class; -1 for no chord
    // Semitones above the root. Stays empty for "z" and "x".
    std::vector<int> intervals;
};

Chord parseChord(const std::string &sym, const std::string &where) {
    Chord c;
    if (sym == "z")
        return c;
    // A hit without harmony. A root of 0 makes it count as sounding, which is all the pulse style
    // asks before it plays the voice's own note; "z" keeps root -1 and is silent.
    if (sym == "x") {
        c.root = 0;
        return c;
    }
    size_t i = 0;
    c.root = pitchClassOf(sym, i);
    if (c.root < 0)
        fail(where, "bad chord '" + sym + "'");
    const std::string q = sym.substr(i);
    if (q.empty())
        c.intervals = {0, 4, 7};
    else if (q == "m")
        c.intervals = {0, 3, 7};
    else if (q == "7")
        c.intervals = {0, 4, 7, 10};
    else if (q == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (q == "dim")
        c.intervals = {0, 3, 6};
    else if (q == "sus4")
        c.intervals = {0, 5, 7};
    else if (q == "5")
        c.intervals = {0, 7};
    else
        fail(where, "bad chord quality '" + q + "'");
    return c;
}

// Places pitch class pc in [low, low + 12).
int inRange(int pc, int low) {
    // The remainder of a negative number is negative in C++, hence the second step. For pc 0 and
    // low 55: -55 % 12 is -7, plus 12 is 5, giving pitch 60.
    int p = low + ((pc - low) % 12 + 12) % 12;
    return p;
}

// Small velocity changes that depend only on the note's number, so the same tune gives the same
// bytes each time. The offsets run -3, -1, 1, 3, -2, 0, 2 and then repeat.
int jitter(size_t n) {
    return int((n * 37) % 7) - 3;
}

// Renders one voice's text for one part at a time. Nothing musical is carried between calls:
// accidentals, ties, held chords and the bass's root and fifth all start afresh with each part.
class Renderer {
  public:
    explicit Renderer(const Tune &t, const std::string &source) : m_t(t), m_source(source) {}

    // Renders the voice's text for one part starting at `start`; returns the part's length in ticks.
    int renderPart(const Voice &v, const std::string &part, const std::string &body, int start,
                   std::vector<Event> &out) {
        return v.style == "notes" ? notes(v, part, body, start, out) : pattern(v, part, body, start, out);
    }

  private:
    // A reference, so the Tune must outlive the Renderer.
    const Tune &m_t;
    std::string m_source;

    // Extra velocity by place in the bar: 14 on the first beat, 6 on other main beats, 0
    // elsewhere. In 4/4 tick 960 gets 6 and tick 480 gets none.
    int accent(int posInBar) const {
        if (posInBar == 0)
            return 14;
        std::vector<int> mains, offs;
        int ol;
        beatGrid(m_t, mains, offs, ol);
        return std::find(mains.begin(), mains.end(), posInBar) != mains.end() ? 6 : 0;
    }

    int notes(const Voice &v, const std::string &part, const std::string &s, int start,
              std::vector<Event> &out) {
        const int bar = m_t.barTicks();
        // Both positions count from the start of the part; `start` is added only when an event is
        // stored or compared.
        int pos = 0, barStart = 0, barNo = 1;
        std::map<int, int> barAlter; // letter*16+octave -> alteration
        int tupletLeft = 0;
        // An index into `out` rather than a pointer, because push_back may move the events.
        int tiedIndex = -1;
        size_t noteNo = 0;
        auto where = [&] {
            return m_source + ": part " + part + "." + v.name + " bar " + std::to_string(barNo);
        };
        // A bar must be filled exactly, so a pickup needs rests in front of it. With nothing since
        // the last bar line this does nothing, which lets "||" and a closing '|' pass.
        auto closeBar = [&] {
            if (pos == barStart)
                return;
            if (pos - barStart != bar)
                fail(where(),
                     "holds " + std::to_string(pos - barStart) + " ticks, a bar is " + std::to_string(bar));
            barStart = pos;
            barAlter.clear();
            ++barNo;
        };
        // A length mark ("2", "3/2", "/", "//") at s[i], in ticks; none means one unit.
        auto readLength = [&](size_t &i) {
            // With a unit of 240, "3/2" gives 360, "/" gives 120 and "//" gives 60. A slash with
            // no number after it halves; a length that leaves a remainder is an error rather than
            // being rounded.
            int num = 0, den = 1;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                num = num * 10 + (s[i++] - '0');
            if (num == 0)
                num = 1;
            while (i < s.size() && s[i] == '/') {
                ++i;
                int d = 0;
                while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
                    d = d * 10 + (s[i++] - '0');
                den *= d ? d : 2;
            }
            if ((m_t.unitTicks * num) % den)
                fail(where(), "length does not fit the tick grid");
            return m_t.unitTicks * num / den;
        };
        // One note or rest at s[i]; returns its pitch (-1 for a rest) and sets len.
        auto readNote = [&](size_t &i, bool withLength, int &len) -> int {
            // Marks add up, so "^^" raises by two. '=' adds nothing but still sets explicitAlter,
            // and that is what lets it cancel the key signature.
            int alter = 0;
            bool explicitAlter = false;
            while (i < s.size() && (s[i] == '^' || s[i] == '_' || s[i] == '=')) {
                alter += s[i] == '^' ? 1 : s[i] == '_' ? -1 : 0;
                explicitAlter = true;
                ++i;
            }
            if (i >= s.size())
                fail(where(), "note expected");
            const char c = s[i++];
            int pitch = -1;
            if (c != 'z') {
                const int li = letterIndex(c);
                if (li < 0)
                    fail(where(), std::string("unexpected '") + c + "'");
                // Capital C is octave 4, MIDI pitch 60; small c is 72 and "C," is 48.
                int octave = std::isupper(static_cast<unsigned char>(c)) ? 4 : 5;
                while (i < s.size() && (s[i] == ',' || s[i] == '\'')) {
                    octave += s[i] == ',' ? -1 : 1;
                    ++i;
                }
                const int slot = li * 16 + octave;
                // A written accidental wins and is remembered for the same letter and octave until
                // the bar closes; next comes one remembered earlier in the bar, and last the key.
                // In G major a plain F is 12 * 5 + 5 + 1 = 66.
                if (explicitAlter)
                    barAlter[slot] = alter;
                else if (auto it = barAlter.find(slot); it != barAlter.end())
                    alter = it->second;
                else
                    alter = m_t.keyAlter[li];
                pitch = 12 * (octave + 1) + kLetterSemitone[li] + alter + 12 * v.octave;
            } else if (explicitAlter) {
                fail(where(), "accidental on a rest");
            }
            // Notes inside brackets take no length of their own; the one after ']' applies to the
            // whole chord.
            len = withLength ? readLength(i) : m_t.unitTicks;
            return pitch;
        };
        auto emit = [&](int pitch, int len, bool tie) {
            if (pitch >= 0) {
                // A tie lengthens the earlier note only if the pitch is the same and that note
                // ends exactly here; otherwise a new note is struck. closeBar() leaves tiedIndex
                // alone, so ties reach across bar lines.
                if (tiedIndex >= 0 && out[size_t(tiedIndex)].pitch == pitch &&
                    out[size_t(tiedIndex)].tick + out[size_t(tiedIndex)].length == start + pos) {
                    out[size_t(tiedIndex)].length += len;
                } else {
                    const int vel =
                        std::clamp(v.velocity + accent((pos - barStart) % bar) + jitter(noteNo++), 1, 127);
                    out.push_back({start + pos, len, pitch, vel});
                }
                // Set again after an extension too, so a chain such as "G-G-G" grows into one long
                // note. The last event in `out` is then still the tied one.
                tiedIndex = tie ? int(out.size() - 1) : -1;
            } else {
                tiedIndex = -1;
            }
        };
        for (size_t i = 0; i < s.size();) {
            const char c = s[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c == '|') {
                closeBar();
                ++i;
            } else if (c == '(') {
                ++i;
                if (i >= s.size() || s[i] != '3')
                    fail(where(), "only triplets '(3' are known");
                ++i;
                // The next three single notes or rests each last two thirds of their written
                // length: three eighths of 240 become 160 each and fill 480, the time of two.
                tupletLeft = 3;
            } else if (c == '[') {
                ++i;
                std::vector<int> pitches;
                int dummy;
                while (i < s.size() && s[i] != ']') {
                    if (std::isspace(static_cast<unsigned char>(s[i])))
                        ++i;
                    else
                        pitches.push_back(readNote(i, false, dummy));
                }
                if (i >= s.size())
                    fail(where(), "unclosed chord");
                ++i;
                const int len = readLength(i);
                for (int p : pitches) {
                    // A rest among the notes of a chord adds no sound, but the chord still takes
                    // up its time.
                    if (p < 0)
                        continue;
                    const int vel = std::clamp(
                        v.velocity - 8 + accent((pos - barStart) % bar) + jitter(noteNo++), 1, 127);
                    out.push_back({start + pos, len, p, vel});
                }
                // Ties join single notes only, so a chord ends a pending one.
                tiedIndex = -1;
                pos += len;
            } else {
                int len;
                const int pitch = readNote(i, true, len);
                bool tie = false;
                if (i < s.size() && s[i] == '-') {
                    tie = true;
                    ++i;
                }
                if (tupletLeft > 0) {
                    len = len * 2 / 3;
                    --tupletLeft;
                }
                emit(pitch, len, tie);
                pos += len;
            }
        }
        // The last bar may lack its closing '|' but must still be full. The returned length is
        // therefore a whole number of bars.
        closeBar();
        return pos;
    }

    // Plays the accompaniment styles from chord names, one bar between each pair of '|'. Blank
    // stretches are dropped and take no time, so a silent bar has to be written "z".
    int pattern(const Voice &v, const std::string &part, const std::string &s, int start,
                std::vector<Event> &out) {
        const int bar = m_t.barTicks();
        std::vector<int> mains, offs;
        int offLength;
        beatGrid(m_t, mains, offs, offLength);
        std::vector<std::string> bars;
        {
            std::string cur;
            for (char c : s) {
                if (c == '|') {
                    if (!trim(cur).empty())
                        bars.push_back(trim(cur));
                    cur.clear();
                } else {
                    cur += c;
                }
            }
            if (!trim(cur).empty())
                bars.push_back(trim(cur));
        }
        size_t noteNo = 0;
        int lastRoot = -1;
        bool lastWasFifth = false;
        // Held chords: a chord that goes on unchanged into the next segment is held, not struck again.
        std::vector<size_t> held;
        // Describe the chord now held: its root, and the tick where it ends. The chord can be
        // lengthened only if the next segment starts at that tick.
        int heldRoot = -1, heldEnd = -1;
        std::vector<int> heldIntervals;
        for (size_t b = 0; b < bars.size(); ++b) {
            const std::string where =
                m_source + ": part " + part + "." + v.name + " bar " + std::to_string(b + 1);
            // Segments: "G", "G D", "G*2 D".
            std::vector<std::pair<Chord, int>> segs;
            std::istringstream words(bars[b]);
            int total = 0;
            for (std::string w; words >> w;) {
                int weight = 1;
                // The weight after '*' is read before the word is cut back to the chord name.
                if (size_t star = w.find('*'); star != std::string::npos) {
                    weight = toInt(w.substr(star + 1), where);
                    w = w.substr(0, star);
                }
                segs.push_back({parseChord(w, where), weight});
                total += weight;
            }
            std::vector<std::pair<int, int>> bounds; // start, end within bar
            int acc = 0;
            for (auto &sg : segs) {
                // Weights share out the bar. "G*2 D" in 3/4 has total 3, so G covers 0 to 960 and
                // D covers 960 to 1440. Shares that miss a whole tick are refused.
                if ((bar * acc) % total || (bar * (acc + sg.second)) % total)
                    fail(where, "chord lengths do not fit the bar");
                bounds.push_back({bar * acc / total, bar * (acc + sg.second) / total});
                acc += sg.second;
            }
            // The end of a segment is exclusive: with "G D" in 4/4 the beat at 960 already belongs
            // to D.
            auto chordAt = [&](int p) -> const Chord & {
                for (size_t k = 0; k < segs.size(); ++k)
                    if (p >= bounds[k].first && p < bounds[k].second)
                        return segs[k].first;
                return segs.back().first;
            };
            const int barStart = start + int(b) * bar;
            if (v.style == "block") {
                for (size_t k = 0; k < segs.size(); ++k) {
                    const Chord &c = segs[k].first;
                    const int from = barStart + bounds[k].first, len = bounds[k].second - bounds[k].first;
                    // Silence ends the hold, so the same chord after a "z" is struck again.
                    if (c.root < 0) {
                        held.clear();
                        continue;
                    }
                    if (!held.empty() && heldRoot == c.root && heldIntervals == c.intervals &&
                        heldEnd == from) {
                        for (size_t e : held)
                            out[e].length += len;
                        heldEnd = from + len;
                        continue;
                    }
                    held.clear();
                    for (int iv : c.intervals) {
                        held.push_back(out.size());
                        // Each tone is folded into 55..66 before the octave shift, so chords stay
                        // in one register and may come out inverted: D major becomes 62, 66 and
                        // 57.
                        out.push_back({from, len, inRange((c.root + iv) % 12, 55) + 12 * v.octave,
                                       std::clamp(v.velocity + jitter(noteNo++), 1, 127)});
                    }
                    heldRoot = c.root;
                    heldIntervals = c.intervals;
                    heldEnd = from + len;
                }
            } else if (v.style == "bass") {
                for (size_t m = 0; m < mains.size(); ++m) {
                    const int p = mains[m];
                    const Chord &c = chordAt(p);
                    if (c.root < 0)
                        continue;
                    // A bass note reaches to the next main beat or the bar's end, and sounds for
                    // nine tenths of that: 960 ticks become 864.
                    const int end = m + 1 < mains.size() ? mains[m + 1] : bar;
                    // Root and fifth take turns while the chord stays; a new chord starts on its root.
                    const bool fifth = c.root == lastRoot && !lastWasFifth && c.intervals.size() > 1;
                    const int pc = fifth ? (c.root + 7) % 12 : c.root;
                    // Kept across bar lines, and a "z" beat skips past it, so the alternation
                    // resumes where it left off.
                    lastRoot = c.root;
                    lastWasFifth = fifth;
                    out.push_back({barStart + p, (end - p) * 9 / 10, inRange(pc, 40) + 12 * v.octave,
                                   std::clamp(v.velocity + (p == 0 ? 8 : 0) + jitter(noteNo++), 1, 127)});
                }
            } else if (v.style == "chick") {
                for (int p : offs) {
                    const Chord &c = chordAt(p);
                    if (c.root < 0)
                        continue;
                    for (int iv : c.intervals)
                        out.push_back({barStart + p, offLength,
                                       inRange((c.root + iv) % 12, 55) + 12 * v.octave,
                                       std::clamp(v.velocity + jitter(noteNo++), 1, 127)});
                }
            } else { // pulse
                // Merged and sorted so that the hits, and the jitter numbers they use up, run in
                // time order.
                std::vector<int> all(mains);
                all.insert(all.end(), offs.begin(), offs.end());
                std::sort(all.begin(), all.end());
                for (int p : all) {
                    if (chordAt(p).root < 0)
                        continue;
                    const bool main = std::find(mains.begin(), mains.end(), p) != mains.end();
                    out.push_back({barStart + p, kPpq / 4, v.note,
                                   std::clamp(v.velocity +
                                                  (p == 0 ? 16
                                                   : main ? 6
                                                          : -10) +
                                                  jitter(noteNo++),
                                              1, 127)});
                }
            }
        }
        return int(bars.size()) * bar;
    }
};

// MIDI files store numbers high byte first, the reverse of the WAV writer's order.
void put16(std::vector<std::uint8_t> &b, int v) {
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}
void put32(std::vector<std::uint8_t> &b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(std::uint8_t(v >> s));
}
// Variable-length number: seven bits a byte, high group first, with the top bit set on all but the
// last byte. 480 is 3 * 128 + 96 and is written 83 60 in hex. Five bytes are enough for 32 bits.
void putVlq(std::vector<std::uint8_t> &b, std::uint32_t v) {
    std::uint8_t tmp[5];
    int n = 0;
    tmp[n++] = v & 0x7f;
    while (v >>= 7)
        tmp[n++] = std::uint8_t((v & 0x7f) | 0x80);
    while (n)
        b.push_back(tmp[--n]);
}

// A MIDI message with its absolute tick, before putTrack() sorts it and turns ticks into deltas.
struct Raw {
    int tick;
    int order; // note-offs before controller set-up before note-ons at one tick
    std::vector<std::uint8_t> bytes;
};

// Works on its own copy of the events, so callers may add them in any tick order. The track is
// built apart first because its byte count has to stand before it.
void putTrack(std::vector<std::uint8_t> &file, std::vector<Raw> evs, int endTick) {
    std::stable_sort(evs.begin(), evs.end(), [](const Raw &a, const Raw &b) {
        // At one tick a note-off must go before a note-on of the same pitch, or it would silence
        // the new note. The stable sort keeps messages of equal rank in the order they were added.
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> t;
    int last = 0;
    for (const Raw &e : evs) {
        putVlq(t, std::uint32_t(e.tick - last));
        last = e.tick;
        t.insert(t.end(), e.bytes.begin(), e.bytes.end());
    }
    // The wait before the end mark pads each track to endTick, so they finish together.
    putVlq(t, std::uint32_t(std::max(0, endTick - last)));
    t.insert(t.end(), {0xff, 0x2f, 0x00});
    file.insert(file.end(), {'M', 'T', 'r', 'k'});
    put32(file, std::uint32_t(t.size()));
    file.insert(file.end(), t.begin(), t.end());
}

Raw metaText(int type, const std::string &s) {
    // Tick 0 and order 0 put the name ahead of the set-up messages in its track.
    Raw r{0, 0, {0xff, std::uint8_t(type)}};
    putVlq(r.bytes, std::uint32_t(s.size()));
    r.bytes.insert(r.bytes.end(), s.begin(), s.end());
    return r;
}

} // namespace

// Lays the parts end to end and then writes the file. A part named twice in the order is rendered
// again at its new position, so the repeat gets its own events.
Rendered render(const std::string &text, const std::string &source) {
    const Tune t = parse(text, source);
    Renderer r(t, source);
    std::map<std::string, std::vector<Event>> events;
    int pos = 0;
    for (const std::string &part : t.order) {
        const auto &bodies = t.parts.at(part);
        // -1 means no voice has played in this part yet. The first one sets the length and the
        // others must match it, or the voices would drift apart in the next part.
        int length = -1;
        for (const Voice &v : t.voices) {
            auto it = bodies.find(v.name);
            // A voice without text for this part is silent in it; `pos` still moves on, so it
            // comes back in time.
            if (it == bodies.end())
                continue;
            const int len = r.renderPart(v, part, it->second, pos, events[v.name]);
            if (length >= 0 && len != length)
                fail(source + ": part " + part, "voice " + v.name + " is " + std::to_string(len) +
                                                    " ticks, others " + std::to_string(length));
            length = len;
        }
        if (length <= 0)
            fail(source + ": part " + part, "is empty");
        pos += length;
    }
    int lastEnd = 0;
    for (const auto &[name, evs] : events)
        for (const Event &e : evs) {
            // Checked once octave shifts and accidentals are in, since either can push a note
            // outside the 7-bit MIDI range.
            if (e.pitch < 0 || e.pitch > 127)
                fail(source + ": voice " + name, "note out of range");
            lastEnd = std::max(lastEnd, e.tick + e.length);
        }
    const int endTick = std::max(pos, lastEnd) + kPpq; // a beat of ring-out

    Rendered out;
    out.title = t.title;
    // Leaves out the ring-out. 32 bars of 4/4 at tempo 120 are 61440 ticks, or 128 quarters, which
    // is 64 seconds.
    out.seconds = double(std::max(pos, lastEnd)) / kPpq * 60.0 / t.tempo;
    std::vector<std::uint8_t> &f = out.midi;
    f.insert(f.end(), {'M', 'T', 'h', 'd'});
    put32(f, 6);
    // Format 1: tracks that play together. The count on the next line is one per voice plus the
    // conductor track, and must match the tracks written below.
    put16(f, 1);
    put16(f, int(t.voices.size()) + 1);
    put16(f, kPpq);

    std::vector<Raw> conductor;
    conductor.push_back(metaText(0x03, t.title));
    {
        // The meter message stores the beat unit as a power of two: 8 becomes 3.
        int dd = 0;
        while ((1 << dd) < t.beatUnit)
            ++dd;
        // MIDI counts 24 clocks to a quarter, so 36 makes the metronome click on dotted quarters
        // in compound meters, using the same test as beatGrid().
        const bool compound = t.beatUnit == 8 && t.beats % 3 == 0 && t.beats > 3;
        conductor.push_back({0,
                             1,
                             {0xff, 0x58, 0x04, std::uint8_t(t.beats), std::uint8_t(dd),
                              std::uint8_t(compound ? 36 : 24), 8}});
        // Tempo 120 gives 500000 microseconds, written in three bytes as 07 A1 20 in hex.
        const auto usPerQuarter = std::uint32_t(std::lround(60000000.0 / t.tempo));
        conductor.push_back({0,
                             1,
                             {0xff, 0x51, 0x03, std::uint8_t(usPerQuarter >> 16),
                              std::uint8_t(usPerQuarter >> 8), std::uint8_t(usPerQuarter)}});
    }
    putTrack(f, conductor, endTick);

    for (const Voice &v : t.voices) {
        std::vector<Raw> evs;
        const auto ch = std::uint8_t(v.channel);
        evs.push_back(metaText(0x03, v.name));
        // Channels count from 0, so 9 is General MIDI's percussion channel, where the note number
        // picks the drum and no program is sent.
        if (v.channel != 9)
            evs.push_back({0, 1, {std::uint8_t(0xc0 | ch), std::uint8_t(v.program)}});
        // Controllers 7, 10, 91 and 93 are volume, pan, reverb and chorus; chorus is turned off.
        // Order 1 puts them ahead of a note that starts at tick 0.
        evs.push_back({0, 1, {std::uint8_t(0xb0 | ch), 7, std::uint8_t(v.volume)}});
        evs.push_back({0, 1, {std::uint8_t(0xb0 | ch), 10, std::uint8_t(v.pan)}});
        evs.push_back({0, 1, {std::uint8_t(0xb0 | ch), 91, std::uint8_t(v.reverb)}});
        evs.push_back({0, 1, {std::uint8_t(0xb0 | ch), 93, 0}});
        // For a voice that plays in none of the ordered parts this lookup makes an empty list. Its
        // track is still written, which keeps the header's count right.
        for (const Event &e : events[v.name]) {
            // Leaves a gap so that a repeated pitch is heard afresh: a melody note of 240 ticks
            // sounds for 220, and a block chord stops 30 ticks early. At least one tick remains,
            // because a note-off on the note's own tick would sort before its note-on.
            const int len = v.style == "notes"   ? std::max(1, e.length * 92 / 100)
                            : v.style == "block" ? std::max(1, e.length - kPpq / 16)
                                                 : std::max(1, e.length);
            evs.push_back(
                {e.tick, 2, {std::uint8_t(0x90 | ch), std::uint8_t(e.pitch), std::uint8_t(e.velocity)}});
            evs.push_back({e.tick + len, 0, {std::uint8_t(0x80 | ch), std::uint8_t(e.pitch), 64}});
        }
        putTrack(f, evs, endTick);
    }
    return out;
}

} // namespace tune
