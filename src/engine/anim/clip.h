#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/math.h"

namespace bm {

class Assets;
class Object;
struct Node;
struct Sprite;

/// An animation as data: how properties of an object's descendants change, and when events fire.
struct Clip {
    enum class Property { POSITION, X, Y, Z, SCALE, ROTATION, COLOR, ALPHA, SIZE, SPRITE, VISIBLE };

    struct Value {
        float n[4] = {};
        const Sprite* sprite = nullptr;
    };
    struct Key {
        float time;
        Value value;
    };
    /// The stretch of a track from one key up to the next.
    struct Span {
        Key from{}, to{};
        Ease ease = Ease::STEP;

        bool Covers(float time) const { return from.time <= time && time < to.time; }
        /// Inline, as every animated property of every object asks it each frame.
        Value At(float time) const {
            Value value = from.value;
            if (ease == Ease::STEP) return value;
            const float t = Eased(ease, (time - from.time) / (to.time - from.time));
            for (int i = 0; i < 4; ++i) value.n[i] = Lerp(value.n[i], to.value.n[i], t);
            return value;
        }
    };
    struct Track {
        std::string path;
        Property property;
        Ease ease;
        std::vector<Key> keys;

        Span SpanAt(float time) const;
        Value Read(const Object& object) const;
        void Write(Object& object, const Value& value) const;
    };
    struct Event {
        float time;
        std::string name;
        int value;
    };

    std::string name;  ///< Without its folder.
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

Clip ReadClip(const Node& element, const Assets& assets);

/// An animator's states.
struct Controller {
    std::string name;
    std::map<std::string, const Clip*, std::less<>> states;
};

}  // namespace bm
