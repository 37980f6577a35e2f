#pragma once

#include "core/data/data.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {

class AlbumEntry;

/// The panels under a selected entry: its level, and what brings it to the farm or a video that would tell.
/// Its dimmer takes every other touch.
class AlbumPopUp final : public Component {
public:
    /// `dismiss` and `watch_video` are the player's two ways out; both should lead to `Close`.
    void Init(AlbumEntry& selected, FarmType album_mode, Callback dismiss, Callback watch_video);
    /// Shifts the panels inward under an entry near either end of the window.
    void Place(float left_marker_x);
    bool OffersVideo() const { return offers_video; }
    void Close();

private:
    Object& AddPanel(std::string_view prefab);
    void SetLevelBg(FarmType album_mode);
    void SetCondBg(float height);
    void SetMovieBg(Callback dismiss, Callback watch_video);

    Ref<AlbumEntry> entry;
    bool offers_video = false;
};

}  // namespace bm
