#pragma once

#include "engine/scene/component.h"

namespace bm {

class Animation;
class Menu;
class TouchEvent;

/// The building from which the menu opens; reached as `Manager::office`.
class OfficeManager final : public Component {
public:
    Ref<TouchEvent> home;  ///< The building's figure, from the first frame on.
    Ref<Menu> menu;        ///< Empty while it is closed.

    void TouchOffice();
    /// Puts up the badge that invites a look at the special workers.
    void SetNotice();
    void RemoveNotice();

    void Start() override;

private:
    Ref<Animation> new_icon;
};

}  // namespace bm
