/*
 * Turns a clip's node into tracks and events, and gives the tracks their work at run time.
 * ReadClip passes each track node to ReadTracks, which makes one track per animated property, with
 * its keys from ReadKeys and their values from ReadValue. Later, SpanAt finds the two keys around
 * a time, while Read and Write carry a property's value from and to an object. These all share one
 * layout of Clip::Value: numbers in `n` from index 0 up, or a sprite.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

using enum Clip::Property;

// The attribute names a track may carry. Single axes and alpha stand apart from position and
// color, so that a track can drive one part and leave the rest alone.
constexpr std::pair<std::string_view, Clip::Property> PROPERTIES[] = {
    {"position", POSITION}, {"x", X},         {"y", Y},         {"z", Z},       {"scale", SCALE},
    {"rotation", ROTATION}, {"color", COLOR}, {"alpha", ALPHA}, {"size", SIZE}, {"sprite", SPRITE},
    {"visible", VISIBLE}};

// "smooth" must stay in this list, because ReadEase falls back on that name when a track gives
// none.
constexpr std::pair<std::string_view, Ease> EASES[] = {{"smooth", Ease::IN_OUT_SINE},
                                                       {"linear", Ease::LINEAR},
                                                       {"in", Ease::IN_QUAD},
                                                       {"out", Ease::OUT_QUAD},
                                                       {"step", Ease::STEP}};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

Clip::Value Of(Vec2 pair) { return {{pair.x, pair.y}}; }
Clip::Value Of(Color color) { return {{color.r, color.g, color.b, color.a}}; }

Ease ReadEase(const Node& track) {
    const std::string_view name = track.String("ease", "smooth");
    for (const auto& [known, ease] : EASES) {
        if (known == name) return ease;
    }
    track.Fail(fmt::format("no ease is called \"{}\"", name));
}

// The default case takes the properties made of one number: x, y, z, rotation and alpha.
// Visibility is kept as 1 or 0 in the same slot.
Clip::Value ReadValue(const Node& track, Clip::Property property, std::string_view text,
                      const Assets& assets) {
    switch (property) {
        case POSITION:
        case SCALE:
        case SIZE: return Of(track.ParsePair(text));
        case COLOR: return Of(track.ParseColour(text));
        case SPRITE: return {.sprite = assets.ResolveSprite(track, text)};
        case VISIBLE: return {{track.ParseBool(text) ? 1.0f : 0.0f}};
        default: return {{track.ParseFloat(text)}};
    }
}

// Reads "time: value" pairs parted by semicolons, so "0: 1; 0.5: 3" gives two keys. The loop body
// runs before its test, so the result holds at least one key, which SpanAt and ReadClip depend on.
// A semicolon at the end adds no empty key.
std::vector<Clip::Key> ReadKeys(const Node& track, Clip::Property property, std::string_view text,
                                const Assets& assets) {
    std::vector<Clip::Key> keys;
    do {
        const std::string_view key = text.substr(0, text.find(';'));
        // The last key has no semicolon after it, so the cut is capped at the text's size; substr
        // throws if it starts beyond that.
        text = Trimmed(text.substr(std::min(key.size() + 1, text.size())));
        const std::size_t colon = key.find(':');
        // A key without a colon gets time 0, and the value below is then the whole key, as npos +
        // 1 is 0. It can only come first or after other keys at 0: "0.5: 1; 2" fails the check on
        // order.
        const float time = colon == key.npos ? 0 : track.ParseFloat(Trimmed(key.substr(0, colon)));
        // Equal times are allowed and make a jump: at that very moment SpanAt takes the later key.
        if (!keys.empty() && time < keys.back().time) track.Fail("keys must be in order of time");
        keys.push_back({time, ReadValue(track, property, Trimmed(key.substr(colon + 1)), assets)});
    } while (!text.empty());
    return keys;
}

void ReadTracks(const Node& element, const Assets& assets, Clip& clip) {
    const std::string path(element.String("path", ""));
    const Ease ease = ReadEase(element);
    for (const auto& [attribute, property] : PROPERTIES) {
        if (!element.Has(attribute)) continue;
        // Sprites, visibility and z change at once at a key, whatever ease the node names.
        const bool steps = property == SPRITE || property == VISIBLE || property == Z;
        clip.tracks.push_back({path, property, steps ? Ease::STEP : ease,
                               ReadKeys(element, property, element.String(attribute), assets)});
    }
}

// Stops the build if the class loses `final`, since the exact match of types below would then turn
// away its subclasses.
static_assert(std::is_final_v<SpriteRenderer>);

/// The class is final, so comparing types does what a cast would, at a fraction of the cost each frame.
SpriteRenderer* PictureOf(const Object& object) {
    Renderer* renderer = object.renderer();
    // The null test has to come first, because typeid throws on a null pointer that is
    // dereferenced.
    return renderer && typeid(*renderer) == typeid(SpriteRenderer) ? static_cast<SpriteRenderer*>(renderer)
                                                                   : nullptr;
}

}  // namespace

Clip ReadClip(const Node& element, const Assets& assets) {
    const std::string_view name = element.String("name");
    // Keeps the part after the last slash, so "hero/walk" becomes "walk".
    Clip clip{std::string(name.substr(name.rfind('/') + 1))};
    for (const Node& child : element.children) {
        if (child.name == "track") {
            ReadTracks(child, assets, clip);
        } else if (child.name == "event") {
            clip.events.push_back(
                {child.Float("time"), std::string(child.String("name")), child.Int("value", 0)});
        } else {
            child.Fail("a clip holds only <track>s and <event>s");
        }
        child.RejectUnread();
    }
    // Events at the same time keep their order in the node, and the last one is then the latest,
    // as the check against the length needs.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);

    float last_key = 0;
    // Keys are in order of time, so the last key of each track is its latest.
    for (const Clip::Track& track : clip.tracks) last_key = std::max(last_key, track.keys.back().time);
    // Without a length of its own, a clip ends at its last key, or at 1 if no key lies above 0.
    // Events do not stretch it: with a last key at 0.5, an event at 0.8 fails below unless a
    // length is given.
    clip.length = element.Float("length", last_key > 0 ? last_key : 1);
    clip.loop = element.Bool("loop", false);
    if (clip.length <= 0) element.Fail("a clip's length must be above 0");
    if (!clip.events.empty() && clip.events.back().time > clip.length)
        element.Fail("an event lies past the end");
    element.RejectUnread();
    return clip;
}

// Finds the first key later than `time` and pairs it with the one before. With keys at 0 and 0.5,
// a time of 0.25 lies between the two, while 0.5 itself already belongs to the span after the last
// key. Outside the keys, the missing end is put at infinity.
Clip::Span Clip::Track::SpanAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {{-INFINITY, next->value}, *next};
    if (next == keys.end()) return {keys.back(), {INFINITY}};
    const Key& from = *(next - 1);
    // A span that holds still is posed as a step, which spares it the easing each frame.
    const bool still = std::ranges::equal(from.value.n, next->value.n);
    // Only the numbers are compared, so two sprite keys count as still; their tracks are steps
    // anyway.
    return {from, *next, still ? Ease::STEP : ease};
}

// Gives the value in the layout that Write takes. An object without a renderer reads as white, and
// one without a sprite renderer as size 0 and no sprite.
Clip::Value Clip::Track::Read(const Object& object) const {
    const Color color = object.renderer() ? object.renderer()->color : WHITE;
    const SpriteRenderer* picture = PictureOf(object);
    switch (property) {
        case POSITION: return Of(Vec2(object.position));
        case X: return {{object.position.x}};
        case Y: return {{object.position.y}};
        case Z: return {{object.position.z}};
        case SCALE: return Of(object.scale);
        case ROTATION: return {{object.rotation}};
        case COLOR: return Of(color);
        case ALPHA: return {{color.a}};
        case SIZE: return Of(picture ? picture->LocalBounds().Size() : Vec2{0, 0});
        case SPRITE: return {.sprite = picture ? picture->sprite : nullptr};
        case VISIBLE: return {{object.IsActiveSelf() ? 1.0f : 0.0f}};
    }
    return {};
}

// Properties that the object has no renderer for are skipped without a fault. Color sets alpha
// too, so where a color and an alpha track drive the same object, the one written last decides its
// alpha.
void Clip::Track::Write(Object& object, const Value& value) const {
    const float* n = value.n;
    switch (property) {
        case POSITION: object.SetPosition({n[0], n[1]}); break;
        case X: object.position.x = n[0]; break;
        case Y: object.position.y = n[0]; break;
        case Z: object.position.z = n[0]; break;
        case SCALE: object.scale = {n[0], n[1]}; break;
        case ROTATION: object.rotation = n[0]; break;
        case VISIBLE: object.SetActive(n[0] != 0); break;
        case COLOR:
            if (object.renderer()) object.renderer()->color = {n[0], n[1], n[2], n[3]};
            break;
        case ALPHA:
            if (object.renderer()) object.renderer()->color.a = n[0];
            break;
        case SIZE:
            if (SpriteRenderer* picture = PictureOf(object)) picture->size = Vec2{n[0], n[1]};
            break;
        case SPRITE:
            if (SpriteRenderer* picture = PictureOf(object)) picture->sprite = value.sprite;
            break;
    }
}

}  // namespace bm
