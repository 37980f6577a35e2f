#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/native_side.h"

namespace bm {

/// The bridge to the phone's video and consent services; it lasts for the whole app run. Without a native
/// side it answers by itself: every video loads at once and is watched to the end. Features ask for videos
/// through `Manager`, which keeps their state.
class WebMediator final : public Component {
public:
    struct ScreenInfo {
        float Xper = 0, Yper = 0, Width = 0, Height = 0;
    };

    /// Does nothing if the bridge exists. A host that has no native side counts as `no_native`.
    static void Install(bool no_native);
    static bool IsThereInstance() { return static_cast<bool>(instance); }
    static bool HasNativeSide() { return instance && instance->native_; }

    static void LoadVideo();
    static void PlayVideo();
    static bool IsEEA();
    static void SetConsentForm();
    static std::string_view GetPrivacyPolicy();
    static ScreenInfo GetScreenInfo();

    void Update(float frame_time) override;

private:
    inline static Ref<WebMediator> instance;
    platform::NativeSide* native_ = nullptr;
};

}  // namespace bm
