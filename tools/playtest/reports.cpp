/*
 * Builds the JSON answers of the queries from the state of the session. Describe gives the short
 * form of an object for ReportMatches, and DescribeFully extends it for ReportTree. TakeEvents is
 * the exception among them, as it empties the lists it reads.
 */
#include "playtest/reports.h"

#include "core/timer.h"
#include "engine/assets/sprite.h"
#include "engine/draw/renderer.h"
#include "playtest/condition.h"
#include "playtest/session.h"

namespace bm {
namespace {

Json::Fields Describe(Object& object) {
    const Vec2 place = object.WorldPosition();
    return {{"path", object.Path()},
            {"x", place.x},
            {"y", place.y},
            {"text", TextOf(object)},
            {"tappable", ReachOf(object).point.has_value()}};
}

Json DescribeFully(Object& object) {
    Json::Fields fields = Describe(object);
    fields.emplace_back("z", object.WorldTransform().z);
    fields.emplace_back("active", object.IsActive());
    if (object.renderer()) fields.emplace_back("order", object.renderer()->order);
    if (const auto picture = object.TryGet<SpriteRenderer>(); picture && picture->sprite) {
        fields.emplace_back("sprite", picture->sprite->name);
    }
    return Json::Object(fields);
}

}  // namespace

Json::Fields ReportValue(Session& session, std::string_view key) {
    const auto* value = session.host().preferences().Find(key);
    // The value keeps its own JSON type, a number or a string for instance, and a missing key
    // gives null.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json::Fields ReportMatches(Session& session, std::string_view path) {
    std::vector<Json> objects;
    for (const Ref<Object>& match : session.Find(path)) objects.push_back(Json::Object(Describe(*match)));
    return {{"objects", Json::Array(objects)}};
}

Json::Fields ReportTree(Session& session, std::string_view path) {
    std::vector<Json> objects;
    const auto add = [&](Object& object) { objects.push_back(DescribeFully(object)); };
    // When a match lies below another match it is listed again, once as a descendant and once for
    // itself.
    for (const Ref<Object>& match : session.Find(path)) {
        add(*match);
        match->ForEachDescendant(add);
    }
    return {{"objects", Json::Array(objects)}};
}

Json::Fields TakeEvents(Session& session) {
    VirtualHost& host = session.host();
    std::vector<Json> sounds, music, loops, urls, shares;
    // The exchange leaves an empty list behind, so the next report, and the `heard` and `shared`
    // conditions, start from here. The old list lives until the loop ends, which keeps the views
    // into it valid.
    for (const std::string_view stem : std::exchange(host.audio().played, {})) {
        // Music is sorted out first; of the rest, the prefix separates loops from single sounds.
        auto& list = platform::Audio::IsMusic(stem) ? music : stem.starts_with("loop_") ? loops : sounds;
        list.emplace_back(SoundName(stem));
    }
    for (const std::string& url : std::exchange(host.urls, {})) urls.emplace_back(url);
    for (const auto& [text, image] : std::exchange(host.shares, {})) {
        shares.push_back(Json::Object({{"text", text}, {"image", image.string()}}));
    }
    return {{"sounds", Json::Array(sounds)},
            {"music", Json::Array(music)},
            {"loops", Json::Array(loops)},
            {"urls", Json::Array(urls)},
            {"shares", Json::Array(shares)}};
}

Json::Fields ReportStats(Session& session) {
    const bool running = session.IsRunning();
    // The engine is asked just while the game runs, and the counts are 0 otherwise. Faults are
    // counted either way.
    return {{"running", running},
            {"objects", running ? session.engine().scene().CountObjects() : 0},
            {"tweens", running ? session.engine().sequences().Count() : 0},
            {"timers", running ? Timer::Count() : 0},
            {"faults", FaultCount()}};
}

}  // namespace bm
