/*
 * Finds objects by a path pattern and works out whether, and where, a tap would reach them.
 * PathSearch walks the active part of the scene, and ReachOf sends each match to the test for its
 * kind of receiver. That test first cuts the object's area down to what the screen and the masks
 * leave, then looks for a point in it that responds. The outcome is either a point or the obstacle
 * in words, which the callers show to the user.
 */
#include "playtest/search.h"

#include <algorithm>
#include <bitset>
#include <ranges>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "presentation/touch/touch_event_rect.h"
#include "presentation/touch/touch_manager.h"

namespace bm {
namespace {

bool NameMatches(std::string_view pattern, std::string_view name) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // Tries each tail of the name, the empty one included, so a star may stand for nothing. "Bu*n"
    // matches "Button" once the tail has shrunk to "n".
    for (std::size_t rest = star; rest <= name.size(); ++rest) {
        if (NameMatches(pattern.substr(star + 1), name.substr(rest))) return true;
    }
    return false;
}

/// Walks the tree once, keeping every step of the pattern that the names so far could have led to.
class PathSearch {
public:
    explicit PathSearch(std::string_view pattern) {
        for (const auto step : std::views::split(pattern, '/')) steps_.emplace_back(step.begin(), step.end());
        // Bit i means that step i is to be matched next, and the bit after the last step means
        // that the pattern is complete. So 64 bits hold at most 63 steps.
        if (steps_.size() >= Places().size()) throw std::runtime_error("the path is too long");
        Visit(SceneRoot(), SkipWildcards(1));
    }

    std::vector<Ref<Object>> found;

private:
    using Places = std::bitset<64>;

    // "**" may stand for no object at all, so the step after it is open too. Going upwards lets
    // several in a row pass the mark along.
    Places SkipWildcards(Places places) const {
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (places[i] && steps_[i] == "**") places.set(i + 1);
        }
        return places;
    }

    Places After(Places places, std::string_view name) const {
        Places next;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            if (places[i] && NameMatches(steps_[i], name)) next.set(steps_[i] == "**" ? i : i + 1);
        }
        return SkipWildcards(next);
    }

    void Visit(const Object& parent, Places places) {
        for (const auto& child : parent.children()) {
            // An inactive object hides everything below it as well.
            if (!child->IsActive()) continue;
            const Places next = After(places, child->name);
            if (next[steps_.size()]) found.emplace_back(*child);
            // A branch is given up once no step can match any more.
            if (next.any()) Visit(*child, next);
        }
    }

    std::vector<std::string_view> steps_;
};

/// The part of an object's area that neither the screen's edge nor a mask cuts off.
std::optional<Rect> VisiblePart(const Area& area) {
    Rect part = area.WorldRect();
    const auto cut = [&](const Rect& to) { part = {glm::max(part.min, to.min), glm::min(part.max, to.max)}; };
    cut(MainCamera().View());
    // An object's own mask does not cut it, just those above. The climb stops at an object that
    // escapes masks, but masks between it and the starting object still count.
    for (const Object* at = &area.object(); at->parent() && !at->escapes_masks; at = at->parent()) {
        if (const Mask* mask = at->parent()->mask()) cut(mask->WorldRect());
    }
    // Without an overlap the sides cross over: 0 to 1 cut to 2 to 3 gives 2 to 1, a size of -1.
    if (part.Size().x <= 0 || part.Size().y <= 0) return {};
    return part;
}

bool IsMasked(const Object& object) {
    return !object.escapes_masks && object.parent() &&
           (object.parent()->mask() || IsMasked(*object.parent()));
}

/// A grid over a unit square around the origin, from the centre outwards.
const std::vector<Vec2>& Probes() {
    static const std::vector<Vec2> probes = [] {
        constexpr int RINGS = 20;
        std::vector<Vec2> grid;
        for (int y = -RINGS; y <= RINGS; ++y) {
            for (int x = -RINGS; x <= RINGS; ++x) grid.push_back(Vec2(x, y) / (2 * RINGS + 1.0f));
        }
        // The grid has 41 by 41 points, none further out than 20/41, so they stay inside the
        // edges. A stable sort keeps points at equal distance in a fixed order, and the centre
        // comes first.
        std::ranges::stable_sort(grid, {}, [](Vec2 p) { return p.x * p.x + p.y * p.y; });
        return grid;
    }();
    return probes;
}

Reach Blocked(std::string obstacle) { return {std::nullopt, std::move(obstacle)}; }

Reach ReachOfRect(const TouchEventRect& receiver) {
    const Ref<RectTransform> rect = receiver.object().TryGet<RectTransform>();
    const std::optional<Rect> part = rect ? VisiblePart(*rect) : std::nullopt;
    if (!part) return Blocked("is off the screen");
    // Just the centre of the visible part is tried, and nothing that might lie over it is looked
    // for.
    return receiver.Accepts(part->Center()) ? Reach{part->Center()} : Blocked("is switched off");
}

Reach ReachOfCollider(const Collider& collider) {
    Object& object = collider.object();
    if (!collider.enabled) return Blocked("is switched off");
    if (!(MainCamera().culling_mask & MaskOf(object.layer))) return Blocked("is on a hidden layer");
    const std::optional<Rect> part = VisiblePart(collider);
    if (!part) return Blocked("is off the screen");

    std::vector<Ref<Object>> covers;
    for (const Vec2 probe : Probes()) {
        const Vec2 point = part->Center() + probe * part->Size();
        // What has won once wins wherever it lies, which spares most of the hit tests.
        const auto lies_here = [&](Ref<Object> cover) {
            // A masked cover is left out, since its collider may extend beyond what the masks
            // leave of it, and a hit test has to decide at each point.
            return !IsMasked(*cover) && cover->collider()->Contains(point);
        };
        if (std::ranges::any_of(covers, lies_here) || !collider.Contains(point)) continue;

        const Ref<Object> hit = HitTest(point);
        if (hit == object) {
            // The first point that hits the object settles the matter, even if the touch manager
            // has no receiver there.
            const Ref<TouchManager> touch = FindActive<TouchManager>();
            return touch && touch->ReceiverAt(point) ? Reach{point} : Blocked("is not on the whitelist");
        }
        if (hit && std::ranges::find(covers, hit) == covers.end()) covers.push_back(hit);
    }
    // The first cover is the one met closest to the centre.
    return Blocked(covers.empty() ? "cannot be hit" : "is covered by " + covers.front()->Path());
}

}  // namespace

std::vector<Ref<Object>> FindAll(std::string_view pattern) { return PathSearch(pattern).found; }

std::optional<std::string> TextOf(const Object& object) {
    const Ref<CustomText> mesh = object.TryGet<CustomText>();
    return mesh ? std::optional(mesh->text()) : std::nullopt;
}

Reach ReachOf(Object& object) {
    if (!object.IsActive()) return Blocked("is inactive");
    // An object with both kinds of receiver is judged by its collider.
    if (object.collider() && object.TryGet<TouchEvent>()) return ReachOfCollider(*object.collider());
    if (const auto receiver = object.TryGet<TouchEventRect>()) return ReachOfRect(*receiver);
    return Blocked("has no receiver");
}

Reach ReachOf(std::string_view pattern) {
    constexpr int MOST_REASONS = 4;
    std::string reasons;
    int count = 0;
    for (const Ref<Object>& match : FindAll(pattern)) {
        const Reach reach = ReachOf(*match);
        if (reach.point) return reach;
        // Counting goes on beyond the reasons that are kept, and a count of 0 tells below that
        // nothing matched. Six blocked matches give four reasons.
        if (count++ < MOST_REASONS) {
            reasons += fmt::format("{}{} {}", reasons.empty() ? "" : "; ", match->Path(), reach.obstacle);
        }
    }
    return Blocked(count ? reasons : fmt::format("nothing active matches {}", pattern));
}

}  // namespace bm
