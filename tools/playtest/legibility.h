#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace bm {

class Renderer;
struct Proof;

/// Whether a player on a phone's small screen can read what is shown and see each window whole, over a few
/// frames. A text or a window is judged as it was when last seen, so that one that pops, grows or slides in
/// is judged once it has arrived; one that shows in a single frame only is passing by, and is not judged.
class Legibility {
public:
    static constexpr float SMALLEST_CAPITALS_PIXELS = 9;
    static constexpr float WINDOW_MARGIN = 0.04f;  ///< Between a window's frame and the screen's edge.

    /// Takes in one frame, drawn on a screen that shows `view` of the world.
    void Look(const Proof& proof, const Rect& view);
    /// What stayed too small or too near the edge.
    std::vector<std::string> Faults() const;

private:
    struct Seen {
        std::string where;
        float measure = 0;
        int frames = 0;
    };
    using Key = std::pair<const Renderer*, std::string>;

    static void Keep(std::map<Key, Seen>& seen, const Key& key, float measure);

    std::map<Key, Seen> lines_;    ///< Height of the capitals, in pixels.
    std::map<Key, Seen> windows_;  ///< Room to the nearest edge, in world units.
};

}  // namespace bm
