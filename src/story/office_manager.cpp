/*
 * Opens the office menu, and holds the references by which the open menu and a single notice badge
 * are found again.
 */
#include "story/office_manager.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "presentation/touch/touch_event.h"
#include "story/menu.h"

namespace bm {

void OfficeManager::Start() {
    home = object().Get<TouchEvent>(fmt::format("home_{}(Clone)", Index(Data::farm_type)));
}

void OfficeManager::TouchOffice() {
    // A second tap must not stack another menu on the open one.
    if (menu) return;
    menu = Instantiate("Prefab/menu_cn", object()).Get<Menu>();
    menu->Init();
}

void OfficeManager::SetNotice() {
    if (new_icon) return;
    new_icon = Utils::Load("Prefab/new_office", object()).Get<Animation>();
    new_icon->Play();
}

void OfficeManager::RemoveNotice() { Destroy(new_icon); }

}  // namespace bm
