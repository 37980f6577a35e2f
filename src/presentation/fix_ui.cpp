/*
 * Reads pins and shrink groups from the template, finds their objects by path in `Init`, and from
 * then on places and scales them anew each frame, so a resized screen is followed. Until `Init`
 * has run there are no objects to act on, and `Apply` moves nothing.
 */
#include "presentation/fix_ui.h"

#include <algorithm>

#include "core/web_mediator.h"
#include "engine/assets/node.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace bm {

void FixUI::Configure(const Node& node) {
    for (const Node& entry : node.children) {
        if (entry.name == "pin") {
            FixPosList.push_back({std::string(entry.String("object")), entry.ParsePair(entry.String("at"))});
        } else if (entry.name == "shrink") {
            const auto paths = entry.Words("objects");
            FixScaleList.push_back(
                {{paths.begin(), paths.end()}, entry.ParsePair(entry.String("reference"))});
        } else {
            entry.Fail("expected <pin> or <shrink>");
        }
    }
}

void FixUI::Init() {
    for (FixPos& pin : FixPosList) pin.obj = SceneRoot().Child(pin.path);
    // Run this once: a second call would add each group's objects to its list again.
    for (FixScale& group : FixScaleList) {
        for (const std::string& path : group.paths) group.ObjList.emplace_back(SceneRoot().Child(path));
    }
    Apply();
}

void FixUI::Update(float) { Apply(); }

void FixUI::Apply() const {
    const WebMediator::ScreenInfo info = WebMediator::GetScreenInfo();
    const Vec2 origin{info.Xper, info.Yper};
    const Vec2 screen{info.Width, info.Height};
    for (const FixPos& pin : FixPosList) {
        if (pin.obj) pin.obj->SetWorldPosition(MainCamera().ScreenToWorld(origin + screen * pin.fraction));
    }
    for (const FixScale& group : FixScaleList) {
        const float reference_aspect = group.ReferenceResultion.x / group.ReferenceResultion.y;
        // A 1080 by 2400 screen has an aspect of 0.45 against 0.5625 for 1080 by 1920, so the
        // factor is 0.8. Wider screens stop at 1.
        const float factor = std::min(screen.x / screen.y / reference_aspect, 1.0f);
        for (const Ref<Object>& obj : group.ObjList) obj->scale = {factor, factor};
    }
}

}  // namespace bm
