#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bm {

struct Instrument;

/// Values that are passed through at an even pace while a note lasts.
struct Contour {
    std::vector<float> points;

    /// `progress` runs from 0 to 1.
    float At(float progress) const;
};

struct Wobble {
    float hertz = 0;
    float depth = 0;
};

/// The resonances of a mouth as it moves from vowel to vowel.
struct Formants {
    Contour low{{780}};
    Contour middle{{1250}};
    Contour openness{{1}};
};

/// One line of a recipe: a run of notes on one instrument. docs/assets.md explains the fields.
struct Layer {
    const Instrument* instrument = nullptr;
    std::vector<Contour> notes;  ///< In hertz.
    Contour shape;               ///< Empty for the instrument's own envelope.
    Formants formants;
    Wobble vibrato;
    Wobble tremolo;
    float at = 0;
    float length = 0.2f;
    float every = 0;
    float times = 1;
    float gain = 0;
    float fade = 0;
    float climb = 0;
    float scatter = 0;
    float focus = 1.5f;
    float mouth = 1;
    float rough = 0;
    float breath = 0;
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    float level = 0;
    float room = 0;
    float loop = 0;
};

/// Throws `AssetError` for the first malformed line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace bm
