#pragma once
// Turns a tune written as text (see tunes/README.md) into a General MIDI file.
#include <cstdint>
#include <string>
#include <vector>

namespace tune {

struct Rendered {
    std::vector<std::uint8_t> midi; // a Standard MIDI File, format 1
    double seconds = 0;             // playing time up to the last note's end
    std::string title;
};

// Throws std::runtime_error naming the source and line or part/bar on any fault in the text.
Rendered render(const std::string &text, const std::string &source);

} // namespace tune
