#pragma once

#include "core/data/data.h"
#include "engine/callback.h"
#include "engine/scene/component.h"

namespace bm {

/// An animal, fish or guest in a list of the album: itself once it has been met, its silhouette until then.
class AlbumEntry final : public Component {
public:
    /// `tap` runs on a release that was not the end of a drag.
    void Init(Data::Entry character, Callback tap);
    Data::Entry character() const { return character_; }

    /// Takes the "new" badge away for good. False if there was none.
    bool ClearNew();
    /// Draws it above the pop-up's dimmer, or in its list again.
    void SetRaised(bool raised);

private:
    void SetGuest(bool met);
    void SetAnimal(bool met);
    Vec2 PointerAndList() const;

    Data::Entry character_{Collection::NONE, 0};
    Vec2 touch_down_wpos{0, 0};
};

}  // namespace bm
