#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

/// Keeps the head-up display in place on a screen of any size.
///
///     <pin object="UI/camera" at="1 0"/>               at a fraction of the screen, from its bottom left
///     <shrink objects="a b" reference="1080 1920"/>    on screens narrower than the reference
class FixUI final : public Component {
public:
    void Init();

    void Configure(const Node& node) override;
    void Update(float frame_time) override;

private:
    struct FixPos {
        std::string path;
        Vec2 fraction;
        Ref<Object> obj;
    };
    struct FixScale {
        std::vector<std::string> paths;
        Vec2 ReferenceResultion;
        std::vector<Ref<Object>> ObjList;
    };

    void Apply() const;

    std::vector<FixPos> FixPosList;
    std::vector<FixScale> FixScaleList;
};

}  // namespace bm
