/*
 * Shows the details of a chosen entry in one of four forms, picked from its saved record. Init
 * puts the pop-up at the entry, raises the entry above the dimmer and adds the panels. Place comes
 * next, since it moves the panels to where they fit and starts their animation, and Close puts the
 * entry back and destroys the pop-up. Three of the forms include the conditions, each at its own
 * height, while the fourth offers a video in their place.
 */
#include "story/album/pop_up.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/manager.h"
#include "core/price.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "engine/scene/camera.h"
#include "presentation/common/button.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "story/album/entry.h"

namespace bm {
namespace {

constexpr int SELECTOR_ORDER = 20012;
constexpr int COND_MAX = 12;
constexpr int COND_LINE_MAX = 6;
constexpr Vec2 TWO_ROW_SIZE{1.21f, 0.56f};
constexpr float ROW_OFFSET = 0.075f;
constexpr float COND_ALONE_Y = -0.27f, COND_UNDER_MAX_Y = -0.53f, COND_UNDER_LEVEL_Y = -0.6f;

const ConditionList& ConditionsOf(Data::Entry character) {
    switch (character.collection) {
        case Collection::FARMANIMAL: return FarmAnimalCatalogue::tCONDITION[character.id];
        case Collection::WILDANIMAL: return WildAnimalCatalogue::tCONDITION[character.id];
        case Collection::FISH: return Fish::tCONDITION[character.id];
        default: return CustomerCatalogue::tCONDITION[character.id];
    }
}

/// Null for a condition that is not shown.
const Sprite* IconOf(Condition condition) {
    using enum ConditionCategory;
    using namespace SpriteManager;
    // SetCondBg calls this twice for a condition, first to decide whether it is listed and then to
    // set the picture, so both must give the same answer.
    switch (condition.category) {
        case FARMANIMAL: return GetAnimalIcon(static_cast<FarmAnimalType>(condition.type));
        case FACILITY: return GetFacilityIcon(static_cast<FacilityType>(condition.type));
        case FACILITYITEM: return GetItemIcon(static_cast<FacilityItem>(condition.type));
        case SEASON_EVENT: return GetCondSeasonHarvest(static_cast<SeasonEvent>(condition.type));
        case HOTEL: return GetCondHotelStar(condition.type);
        case LEVEL: return GetLevelMark();
        case CASHER: return GetCondLevelUpHarvest(Collection::FARMANIMAL);
        default: return nullptr;
    }
}

/// Wild animals earn nothing.
std::optional<int> PriceOf(Data::Entry character) {
    switch (character.collection) {
        case Collection::FARMANIMAL: return Price::HarvestPrice(static_cast<FarmAnimalType>(character.id));
        case Collection::FISH: return Price::HarvestPrice(static_cast<FishType>(character.id));
        case Collection::CUSTOMER: return Price::CustomerPrice(static_cast<CustomerType>(character.id));
        default: return std::nullopt;
    }
}

}  // namespace

void AlbumPopUp::Init(AlbumEntry& selected, FarmType album_mode, Callback dismiss, Callback watch_video) {
    entry = selected;
    // The pop-up and the entry have different parents, so the place is passed on as a world
    // position.
    object().SetWorldPosition(selected.object().WorldPosition());
    selected.SetRaised(true);
    Common::BindButton(object().Child("black_bg"), this, SoundEffect::CANCEL, dismiss);
    const bool fish = selected.character().collection == Collection::FISH;
    const Vec2 corner = fish ? Vec2{0.12f, 0.05f} : Vec2{0.1f, 0.02f};
    Common::CreateSelector({{-0.1f, -0.1f}, corner}, object(), {0, 0.04f}, SELECTOR_ORDER);

    const CharacterData::Contents& saved = Data::Current().Character(selected.character());
    // Met and below the top level: progress towards the next level, with the conditions under it.
    // The other cases follow in order: met at the top level, not met but revealed by a video, and
    // not met with the offer of one.
    if (saved.reg && saved.level < Data::CHARACTER_LEVEL_MAX) {
        SetLevelBg(album_mode);
        SetCondBg(COND_UNDER_LEVEL_Y);
    } else if (saved.reg) {
        AddPanel("Prefab/album_max");
        SetCondBg(COND_UNDER_MAX_Y);
    } else if (saved.watched_video) {
        SetCondBg(COND_ALONE_Y);
    } else {
        SetMovieBg(dismiss, watch_video);
    }
}

Object& AlbumPopUp::AddPanel(std::string_view prefab) {
    return Instantiate(prefab, object().Child("panels"));
}

void AlbumPopUp::SetLevelBg(FarmType album_mode) {
    const Data::Entry character = entry->character();
    const CharacterData::Contents& saved = Data::Current().Character(character);
    // Levels count from 1 and the table from 0: level 3 reads element 2, the amount needed for
    // level 4. Init comes here only below the top level.
    const int needed = Data::tCHARACTER_LEVEL[character.collection].at(saved.level - 1);

    Object& panel = AddPanel("Prefab/album_level");
    panel.Get<CustomText>("text1").SetNumber(saved.level);
    panel.Get<CustomText>("text2").SetNumber(saved.level + 1);
    panel.Get<CustomText>("text3").SetText(fmt::format("{}/{}", saved.level_condition_count, needed));
    panel.Get<SpriteRenderer>("icon").sprite =
        character.collection == Collection::FARMANIMAL
            ? SpriteManager::GetHarvest(static_cast<FarmAnimalType>(character.id))
            : SpriteManager::GetLevelUpHarvest(character.collection);
    // Without a price, as for a wild animal, the coin and the amount are not set, and the icon and
    // the count move to places of their own.
    if (const std::optional<int> price = PriceOf(character)) {
        panel.Get<SpriteRenderer>("coin").sprite = SpriteManager::GetPromptCoinType(album_mode);
        panel.Get<CustomText>("text4").SetNumber(*price);
    } else {
        panel.Child("icon").SetPosition({-0.15f, -0.064f});
        panel.Child("text3").SetPosition({-0.04f, -0.062f});
    }
}

void AlbumPopUp::SetCondBg(float height) {
    // COND_MAX is the capacity, and Data::SetIconX and the panel's icons have to cover the same
    // number.
    ShortList<Condition, COND_MAX> shown;
    for (const Condition condition : ConditionsOf(entry->character())) {
        // Conditions without an icon are dropped before counting, because the count decides the
        // rows and the spacing.
        if (IconOf(condition)) shown.push_back(condition);
    }

    Object& panel = AddPanel("Prefab/album_cond");
    const bool two_rows = shown.size() > COND_LINE_MAX;
    // Seven icons already need the second row, and the taller panel then sits 0.1 lower: -0.53
    // becomes -0.63.
    panel.position.y = two_rows ? height - 0.1f : height;
    if (two_rows) panel.Get<SpriteRenderer>("bg").size = TWO_ROW_SIZE;

    for (int i = 0; i < shown.size(); ++i) {
        // The row is chosen by the number of icons and the column by the icon, so the third of
        // four reads row 3, column 2. With no icons the loop does not run, and size() - 1 is never
        // used as an index.
        Vec2 pos{Data::SetIconX.at(shown.size() - 1)[i], 0};
        // Of eight icons, 0 to 5 go 0.075 above the middle, and 6 and 7 go 0.075 below it.
        if (two_rows) pos.y = i < COND_LINE_MAX ? ROW_OFFSET : -ROW_OFFSET;
        // The number is drawn beside the level icon, and both shift together. The panel has a
        // single `level_text`, so a second level condition would take it over from the first.
        if (shown[i].category == ConditionCategory::LEVEL) {
            pos.x += 0.03f;
            panel.Get<CustomText>("level_text").SetNumber(shown[i].type);
            panel.Child("level_text").SetPosition(pos + Vec2{0.005f, 0});
        }
        Object& icon = panel.Child(fmt::format("icon{}", i));
        icon.SetPosition(pos);
        icon.Get<SpriteRenderer>().sprite = IconOf(shown[i]);
    }
}

void AlbumPopUp::SetMovieBg(Callback dismiss, Callback watch_video) {
    // Album reads this through OffersVideo, to lock the lists on opening and to unlock them on
    // closing, so it must not change in between.
    offers_video = true;
    Object& panel = AddPanel("Prefab/album_movie");
    Common::BindButton(panel.Child("Cancel"), this, SoundEffect::CANCEL, std::move(dismiss));

    Object& on = panel.Child("On");
    // Asked once, while the panel is built. A video that becomes ready later does not enable this
    // button until the pop-up is opened anew.
    if (Manager::instance->IsVideoReady())
        return Common::BindButton(on, this, SoundEffect::CLICK, std::move(watch_video));
    on.Get<SpriteRenderer>("contents/sprite").color.a = 0.2f;
    // A dimmed button still answers a touch, but with a refusal: an animation on the press and a
    // beep on the release. `watch_video` is not bound to it.
    TouchEvent& touch = on.Get<TouchEvent>();
    touch.ClickDown.Add(on, [&on] { on.Get<Animation>().Play("PushIconDeny"); });
    touch.ClickUp.Add(on, [] { Manager::sound->PlaySe(SoundEffect::BEEP); });
    Manager::instance->LoadVideo();
}

void AlbumPopUp::Place(float left_marker_x) {
    Object& panels = object().Child("panels");
    // An entry 0.05 from the left marker sends its panels to 0.3 on the right, and one at 1.5
    // sends them 0.4 to the left. In between they keep the prefab's place.
    const float from_left = object().WorldPosition().x - left_marker_x;
    if (from_left < 0.1f) panels.position.x = 0.3f;
    if (from_left > 1.4f) panels.position.x = -0.4f;

    // A list may rest anywhere, so those two steps are not always enough to stay on the screen.
    const Rect extent = panels.Get<RectTransform>().WorldRect();
    // A view 2.4 wide and panels 1.2 wide give 0.6, so their centre stays between -0.6 and 0.6.
    // This counts on a view centred on world x 0 and on panels no wider than the view, since
    // std::clamp needs its lower bound not to exceed the upper one.
    const float limit = (MainCamera().View().Size().x - extent.Size().x) / 2;
    const Vec2 pos = panels.WorldPosition();
    panels.SetWorldPosition({std::clamp(pos.x, -limit, limit), pos.y});
    panels.Get<Animation>().Play();
}

void AlbumPopUp::Close() {
    // The entry lives on in its list after the pop-up is gone, so its drawing order has to be put
    // back here.
    entry->SetRaised(false);
    Destroy(object());
}

}  // namespace bm
