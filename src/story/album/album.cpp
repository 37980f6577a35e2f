/*
 * Lays out one farm's album as a stack of sections in a frame whose height follows their number,
 * and runs its opening and closing. Init places the sections already shown and starts SetPrefab,
 * which fills their lists and ends in SetNewContens. That one brings in a newly available section
 * and starts SetPrefab for it, until none is left. Through this chain active_coroutine stays true,
 * which keeps entries from being opened. The section states read in SetSections decide what is
 * laid out.
 */
#include "story/album.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/convert.h"
#include "core/manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/common/button.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/contents_scroller.h"
#include "story/album/pop_up.h"
#include "story/menu.h"
#include "story/office_manager.h"

namespace bm {
namespace {

constexpr float FRAME_TOP = 0.48f;
constexpr float FRAME_WIDTH = 2.17f;
/// By the number of sections. An album whose first section is still to come looks like one with one.
constexpr std::array FRAME_HEIGHT{0.91f, 0.91f, 1.51f, 2.11f, 2.71f};
constexpr float SECTION_X = 0.082f;
/// The normal farm leaves room for the animals' tabs.
constexpr KindArray<FarmType, std::array<float, 4>> SECTION_Y{
    {{{0.154f, -0.643f, -1.261f, -1.877f}, {0.154f, -0.462f, -1.078f, -1.694f}}}};
constexpr float MAKE_ROOM_TIME = 0.3f;

/// How many entries at the end of a list the medals do without.
int ExclusionChara(Collection kind, FarmType farm) {
    if (kind != Collection::CUSTOMER) return 0;
    // With ten guests on the normal farm, the first eight in album order count.
    return farm == FarmType::NORMAL ? 2 : 1;
}

}  // namespace

void Album::Init(FarmType farm) {
    album_mode = farm;
    Manager::instance->LoadVideo();
    SetFarmTabs();
    SetSections();
    SetBottomTabs();
    // The close button and the dark backdrop both lead out, so a tap beside the album closes it.
    for (const char* way_out : {"objects/close", "Pixel_Black"}) {
        Common::BindButton(object().Child(way_out), this, SoundEffect::CANCEL,
                           [] { Manager::office->menu->CloseMenu(false); });
    }
    Manager::sound->PlaySe(SoundEffect::ALBUM);
    StartRoutine(this, SetPrefab(ShownKinds()));
}

void Album::SetSections() {
    Object& objects = object().Child("objects");
    // The marker's x is relative to `objects`. Less SECTION_X it is relative to a section, which
    // SectionPosition puts at that x.
    const float right_end = objects.Child("right_obj").position.x - SECTION_X;
    int contents_num = 0;
    for (const Collection kind : All<Collection>()) {
        Section& section = sections[kind];
        section.contents_bg = objects.Child(fmt::format("contents_bg{}", Index(kind) + 1));
        section.scroller =
            section.contents_bg->Get<ContentsScroller>(fmt::format("window/contents{}", Index(kind) + 1));
        section.scroller->Init();
        section.scroller->SetCleanup([this] { ResetBG(); });
        section.scroller->right_end_pos.x = right_end;
        // Dragging stays off until SetPrefab has filled the lists, because the scroller works out
        // its limit from the last entry.
        section.scroller->SetTouchEventEnabled(false);

        section.state = Manager::instance->data.GetAlbumDisp(kind, album_mode);
        // The layout counts on the farm animals coming first.
        if (kind == Collection::FARMANIMAL && section.state == CharacterData::HIDDEN)
            section.state = CharacterData::SHOWN;
        const bool shown = section.state == CharacterData::SHOWN;
        section.contents_bg->SetActive(shown);
        // The place advances for shown sections alone, so a hidden one leaves no gap: if the first
        // and third kinds are shown, they get places 0 and 1.
        if (shown) section.contents_bg->SetPosition(SectionPosition(contents_num++));
        SetAchievement(kind);
    }
    objects.Get<SpriteRenderer>("album_bg").sprite = SpriteManager::GetAlbumCover(album_mode);
    objects.Child("resort").SetActive(album_mode == FarmType::RESORT);
    SetFrameHeight(FRAME_HEIGHT.at(contents_num));
}

std::vector<Collection> Album::ShownKinds() const {
    std::vector<Collection> shown;
    for (const Collection kind : All<Collection>()) {
        if (sections[kind].state == CharacterData::SHOWN) shown.push_back(kind);
    }
    return shown;
}

Vec2 Album::SectionPosition(int place) const { return {SECTION_X, SECTION_Y[album_mode].at(place)}; }

/// The frame hangs from its top edge.
void Album::SetFrameHeight(float height) {
    Object& frame = object().Child("objects/album_bg");
    // A height of 1.51 puts the centre at 0.48 - 0.755 = -0.275, which leaves the top edge at
    // 0.48.
    frame.SetPosition({0, FRAME_TOP - height / 2});
    frame.Get<SpriteRenderer>().size = frame.Get<Collider>().size = Vec2{FRAME_WIDTH, height};
}

void Album::SetAchievement(Collection kind) {
    // Positions run in album order, so lowering the count leaves out the last ones. One counted
    // entry that falls short is enough to take a medal away.
    const int counted = Convert::GetCharaDataLength(kind, album_mode) - ExclusionChara(kind, album_mode);
    bool all_met = true, all_at_max = true;
    for (int position = 0; position < counted; ++position) {
        const auto& entry =
            Manager::instance->data.Character({kind, Convert::AlbumOrder(kind, album_mode, position)});
        all_met &= entry.reg;
        all_at_max &= entry.level >= Data::CHARACTER_LEVEL_MAX;
    }
    sections[kind].contents_bg->Child(fmt::format("silver{}", Index(kind) + 1)).SetActive(all_met);
    sections[kind].contents_bg->Child(fmt::format("gold{}", Index(kind) + 1)).SetActive(all_at_max);
}

/// Brings in the first section that is new since the last opening. Filling it leads here again.
void Album::SetNewContens() {
    const auto fresh = std::ranges::find(sections, CharacterData::NEWLY_SHOWN, &Section::state);
    active_coroutine = fresh != sections.end();
    if (!active_coroutine) return;

    // The array is laid out in the order of Collection, so the distance from its start is the
    // kind.
    const auto kind = static_cast<Collection>(fresh - sections.begin());
    // Marked before ShownKinds is called, so that the new section is counted in the layout and the
    // next call does not find it again.
    fresh->state = CharacterData::SHOWN;
    // Stored before the animation starts, so an album closed halfway does not present the section
    // as new at its next opening.
    Manager::instance->data.SetAlbumDisp(CharacterData::SHOWN, kind, FarmType::NORMAL);
    Manager::sound->PlaySe(SoundEffect::GET);

    const std::vector<Collection> shown = ShownKinds();
    Sequence make_room(this);
    // `shown` already includes the new section: with three shown, the frame grows from 1.51 to
    // 2.11.
    make_room.Append(TweenValue(
        this, [from = FRAME_HEIGHT.at(shown.size() - 1)] { return from; },
        [this](float height) { SetFrameHeight(height); }, FRAME_HEIGHT.at(shown.size()), MAKE_ROOM_TIME));
    for (int place = 0; const Collection each : shown) {
        // The new section is moved along with the others while still inactive, so it is in place
        // when it appears.
        make_room.Join(MoveLocal(sections[each].contents_bg, SectionPosition(place++), MAKE_ROOM_TIME));
    }
    make_room.Call([this, kind] {
        sections[kind].contents_bg->SetActive(true);
        sections[kind].contents_bg->Get<Animation>().Play();
        StartRoutine(this, SetPrefab({kind}));
        Manager::sound->PlaySe(SoundEffect::SMOKE);
    });
}

void Album::BackKey() {
    if (pop_up) return ResetBG();
    Manager::office->menu->CloseMenu(false);
}

void Album::Close() {
    ResetBG();
    // Without these two stops, a list still being filled or a section on its way in would carry on
    // during the folding.
    StopRoutines(this);
    KillTweens(this);
    Destroy(object().Child("Pixel_Black"));
    // Behind the menu's dimmer, nothing of it can be touched while it folds away.
    object().position.z = 0;
    object().Get<Animation>().Play("closealbum");
}

// The album stays alive until the animation sends this event, so the folding can be seen to its
// end.
void Album::OnAnimationEvent(std::string_view name, int) {
    if (name == "DestroyAlbum") Destroy(object());
}

}  // namespace bm
