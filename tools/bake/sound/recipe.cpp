/*
 * Reads the text recipes of sound effects into Recipe and Layer values. A line without indent
 * names a new effect and holds its first layer; an indented line adds a layer to the latest
 * effect. A layer is an instrument, its notes and then key=value settings, which are mostly looked
 * up in tables of member pointers. Parsers report a bad word through Reject, and ReadRecipes adds
 * the file and line number to it.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "engine/assets/node.h"
#include "instruments.h"
#include "samples.h"

namespace bm {
namespace {

// The low and middle resonances are in hertz; openness is the strength of those above the low one.
struct Vowel {
    float low;
    float middle;
    float openness;
};

const std::map<std::string, Vowel> VOWELS = {
    {"a", {780, 1250, 1}},   {"ae", {700, 1750, 1}},  {"e", {520, 1900, 0.9f}},  {"i", {320, 2250, 0.7f}},
    {"o", {480, 850, 0.8f}}, {"u", {330, 750, 0.4f}}, {"m", {250, 1000, 0.08f}},
};

const std::map<std::string, float Recipe::*> RECIPE_NUMBERS = {
    {"level", &Recipe::level}, {"room", &Recipe::room}, {"loop", &Recipe::loop}};

// A key need not match its field: "for" sets the length. A further number needs no parsing code,
// just an entry here.
const std::map<std::string, float Layer::*> LAYER_NUMBERS = {
    {"at", &Layer::at},       {"for", &Layer::length},  {"every", &Layer::every},
    {"times", &Layer::times}, {"gain", &Layer::gain},   {"fade", &Layer::fade},
    {"climb", &Layer::climb}, {"focus", &Layer::focus}, {"scatter", &Layer::scatter},
    {"mouth", &Layer::mouth}, {"rough", &Layer::rough}, {"breath", &Layer::breath},
};

const std::map<std::string, Wobble Layer::*> LAYER_WOBBLES = {{"vibrato", &Layer::vibrato},
                                                              {"tremolo", &Layer::tremolo}};

// ReadRecipes catches just this exception type, so another type would lose the line number.
[[noreturn]] void Reject(std::string_view word, std::string_view reason) {
    throw std::invalid_argument(fmt::format("\"{}\" {}", word, reason));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    // The added separator keeps an empty last piece: "C5," gives "C5" and "". Empty text gives one
    // empty piece, so the result is never empty.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

float ParseNumber(const std::string& text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit and accepts "inf" and "nan", so
    // both cases are ruled out by hand.
    if (error != std::errc() || stop != end || !std::isfinite(number)) Reject(text, "is not a number");
    return number;
}

/// Hertz, or a note such as C5, F#4 or Bb3.
float ParsePitch(const std::string& text) {
    // A letter's place is its distance from C in semitones, the dots being the black keys: F is at
    // 5.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    constexpr float MIDDLE_C = 261.626f;
    if (text[0] < 'A' || text[0] > 'G') {
        if (ParseNumber(text) <= 0) Reject(text, "is not a pitch");
        return ParseNumber(text);
    }
    const int accidental = (text[1] == '#') - (text[1] == 'b');
    const float octave = ParseNumber(text.substr(accidental ? 2 : 1));
    // F#4 is 0 + 5 + 1 = 6 semitones up, about 370 Hz; Bb3 is -12 + 11 - 1 = -2, about 233 Hz.
    return MIDDLE_C * FromSemitones(12 * (octave - 4) + SCALE.find(text[0]) + accidental);
}

Contour ParseContour(const std::string& text, float (*parse_point)(const std::string&)) {
    Contour contour;
    for (const std::string& point : Split(text, '>')) contour.points.push_back(parse_point(point));
    return contour;
}

Formants ParseVowels(const std::string& text) {
    // The default vowel has to be emptied out, or it would come before the first one named. The
    // three contours then gain a point per vowel and stay in step.
    Formants formants{{}, {}, {}};
    for (const std::string& name : Split(text, '>')) {
        if (!VOWELS.contains(name)) Reject(name, "is not a vowel");
        formants.low.points.push_back(VOWELS.at(name).low);
        formants.middle.points.push_back(VOWELS.at(name).middle);
        formants.openness.points.push_back(VOWELS.at(name).openness);
    }
    return formants;
}

Wobble ParseWobble(const std::string& text) {
    const auto numbers = Split(text, ',');
    if (numbers.size() != 2) Reject(text, "is not rate,depth");
    return {ParseNumber(numbers[0]), ParseNumber(numbers[1])};
}

// Recipe numbers may stand on any layer's line, and a later value replaces an earlier one.
void ApplySetting(Recipe& recipe, const std::string& setting) {
    const auto pieces = Split(setting, '=');
    if (pieces.size() != 2) Reject(setting, "is not key=value");
    const std::string& key = pieces[0];
    const std::string& value = pieces[1];
    Layer& layer = recipe.layers.back();

    if (RECIPE_NUMBERS.contains(key)) {
        recipe.*RECIPE_NUMBERS.at(key) = ParseNumber(value);
    } else if (LAYER_NUMBERS.contains(key)) {
        layer.*LAYER_NUMBERS.at(key) = ParseNumber(value);
    } else if (LAYER_WOBBLES.contains(key)) {
        layer.*LAYER_WOBBLES.at(key) = ParseWobble(value);
    } else if (key == "shape") {
        layer.shape = ParseContour(value, ParseNumber);
    } else if (key == "say") {
        layer.formants = ParseVowels(value);
    } else {
        Reject(key, "is not a setting");
    }
}

void ParseLayer(Recipe& recipe, std::istream& words) {
    std::string instrument, notes;
    words >> instrument >> notes;
    Layer& layer = recipe.layers.emplace_back();
    layer.instrument = FindInstrument(instrument);
    if (!layer.instrument) Reject(instrument, "is not an instrument");
    // Missing notes read as empty text, which ParsePitch rejects.
    for (const std::string& note : Split(notes, ',')) layer.notes.push_back(ParseContour(note, ParsePitch));
    for (std::string setting; words >> setting;) ApplySetting(recipe, setting);

    // Checked last, over defaults and settings alike. Playing a note divides by the length and the
    // focus.
    if (std::min({layer.length, layer.times, layer.focus, layer.mouth}) <= 0) {
        Reject(instrument, "needs for, times, focus and mouth above 0");
    }
    if (std::min({layer.at, layer.every, layer.scatter}) < 0) {
        Reject(instrument, "needs at, every and scatter of 0 or more");
    }
}

void ParseLine(std::vector<Recipe>& recipes, const std::string& line) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos || line[indent] == '#') return;

    std::istringstream words(line);
    if (indent == 0) {
        std::string& name = recipes.emplace_back().name;
        words >> name;
        // The name becomes a file's.
        const bool is_plain = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == name.npos;
        if (!is_plain) Reject(name, "is not a lower-case name");
    }
    if (recipes.empty()) Reject(line, "belongs to no effect");
    ParseLayer(recipes.back(), words);
}

}  // namespace

// Needs at least one point. With points 0, 1, 0 and a progress of 0.25, place is 0.5, halfway from
// the first point to the second. At a progress of 1 the next index is held at the last point.
float Contour::At(float progress) const {
    const float place = progress * (points.size() - 1);
    const size_t before = static_cast<size_t>(place);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - before);
}

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::istringstream stream(ReadFile(file));
    std::vector<Recipe> recipes;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        try {
            ParseLine(recipes, line);
        } catch (const std::invalid_argument& error) {
            throw AssetError(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
    return recipes;
}

}  // namespace bm
