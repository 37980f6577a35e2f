/*
 * Fills the album's lists and handles the choice of an entry. SetPrefab works out which positions
 * each list holds, has SetContents create them place by place, then frees the lists for dragging
 * and hands over to SetNewContens. A tap on an entry arrives in TouchAlbumCharacter, which
 * replaces any open pop-up with one for that entry. The pop-up may lead to MovieStart and, once
 * the video has ended, back to TouchAlbumCharacter.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/convert.h"
#include "core/manager.h"
#include "core/utils.h"
#include "presentation/sound.h"
#include "presentation/touch/contents_scroller.h"
#include "story/album.h"
#include "story/album/entry.h"
#include "story/album/pop_up.h"
#include "story/menu.h"
#include "story/office_manager.h"

namespace bm {
namespace {

constexpr float ENTRY_PITCH = 0.35f;
/// The entries that the window shows at first come one by one; the rest hurry.
constexpr int ENTRIES_IN_VIEW = 6;
constexpr float ENTRY_INTERVAL = 0.1f;

FarmAnimalPrefix SpeciesOf(int type) {
    return FarmAnimalCatalogue::TypeToPrefix(static_cast<FarmAnimalType>(type));
}

}  // namespace

std::vector<int> Album::ListedPositions(Collection kind) const {
    const bool by_tab = kind == Collection::FARMANIMAL && current_tab != eTab::NONE;
    std::vector<int> positions;
    for (int position = 0; position < Convert::GetCharaDataLength(kind, album_mode); ++position) {
        const int type = Convert::AlbumOrder(kind, album_mode, position);
        // The album-wide position is kept, so under a tab the result may be 4, 5, 6, which
        // SetPrefab then puts at places 0, 1, 2.
        if (!by_tab || GetTabFromPrefix(SpeciesOf(type)) == current_tab) positions.push_back(position);
    }
    return positions;
}

Routine Album::SetPrefab(std::vector<Collection> kinds) {
    // Taps on entries are ignored from here until SetNewContens finds nothing more to bring in.
    active_coroutine = true;
    KindArray<Collection, std::vector<int>> positions;
    int longest = 0;
    for (const Collection kind : kinds) {
        positions[kind] = ListedPositions(kind);
        longest = std::max(longest, static_cast<int>(positions[kind].size()));
    }
    for (int place = 0; place < longest; ++place) {
        co_await Wait(place < ENTRIES_IN_VIEW ? ENTRY_INTERVAL : 0);
        for (const Collection kind : kinds) {
            // The lists grow side by side and a short one simply stops: with 3 and 8 entries,
            // places 3 to 7 add to the second alone.
            if (place < std::ssize(positions[kind])) SetContents(kind, positions[kind][place], place);
        }
    }
    for (const Collection kind : kinds) sections[kind].scroller->SetTouchEventEnabled(true);
    SetNewContens();
}

void Album::SetContents(Collection kind, int position, int place) {
    ContentsScroller& list = *sections[kind].scroller;
    Object& item = Instantiate("Prefab/album_character", list.object());
    item.name = fmt::format("chracter_{}", position);
    // Place 6 lies 6 * 0.35 = 2.1 to the right of the prefab's own x.
    item.position.x += ENTRY_PITCH * static_cast<float>(place);
    // Each entry overwrites this, so the last one created sets how far the list can be dragged.
    // The list's own position is added to give coordinates of its parent.
    list.parts_right = list.object().position + item.position;

    AlbumEntry& entry = item.Get<AlbumEntry>();
    entry.Init({kind, Convert::AlbumOrder(kind, album_mode, position)},
               [this, &entry] { TouchAlbumCharacter(entry); });
}

/// An entry that the window all but hides is not chosen.
bool Album::IsInWindow(const AlbumEntry& entry) {
    constexpr float RIGHT_MARGIN = 0.09f;
    Object& objects = object().Child("objects");
    // The entry moves with its list, so its world position is brought into the coordinates of
    // `objects`, where the two markers stand.
    const float x = objects.WorldTransform().Unapply(entry.object().WorldPosition()).x;
    return x >= objects.Child("left_obj").position.x &&
           x <= objects.Child("right_obj").position.x + RIGHT_MARGIN;
}

void Album::SetListsEnabled(bool enabled) {
    for (const Collection kind : ShownKinds()) sections[kind].scroller->SetTouchEventEnabled(enabled);
}

void Album::TouchAlbumCharacter(AlbumEntry& entry) {
    if (active_coroutine) return;
    if (!IsInWindow(entry)) {
        // The tap leads out, as one beside the album would.
        if (pop_up) return ResetBG();
        return Manager::office->menu->CloseMenu(false);
    }
    Manager::sound->ClickSound();
    // The old pop-up has to go first: closing it may switch the lists back on, which would undo
    // the lock that the new one may set below.
    ResetBG();

    const auto [kind, type] = entry.character();
    // ClearNew comes first in the condition because it has to run for every kind, not just for
    // farm animals under a tab.
    if (entry.ClearNew() && kind == Collection::FARMANIMAL && current_tab != eTab::NONE) {
        BottomTab(GetTabFromPrefix(SpeciesOf(type))).Child("item").SetActive(false);
    }
    // Outside the list, whose window would cut it off.
    pop_up = Instantiate("Prefab/album_pop_up", object().Child("objects")).Get<AlbumPopUp>();
    pop_up->Init(
        entry, album_mode, [this] { ResetBG(); }, [this, &entry] { MovieStart(entry); });
    pop_up->Place(object().Child("objects/left_obj").WorldPosition().x);
    // Init has settled by now whether a video is offered. While it is, the lists cannot be
    // dragged.
    if (pop_up->OffersVideo()) SetListsEnabled(false);
}

void Album::MovieStart(AlbumEntry& entry) {
    ResetBG();
    // The reveal is earned even if the album has been closed by the time the video ends.
    const auto completed = [this, selected = Ref(entry), character = entry.character()] {
        Utils::Log("Album: PlayVideoCompleted");
        // Set before the entry is opened again, so that the new pop-up shows the conditions
        // instead of the offer.
        Manager::instance->data.SetWatchedVideo(character, true);
        if (selected) TouchAlbumCharacter(*selected);
        Manager::instance->LoadVideo();
    };
    Manager::instance->PlayVideo(completed, [] {
        Utils::Log("Album: PlayVideoFailed");
        // The next video is requested after a failure as well as after a success, so that a later
        // offer can find one ready.
        Manager::instance->LoadVideo();
    });
}

void Album::ResetBG() {
    // Callers need not check: with no pop-up open this does nothing.
    if (!pop_up) return;
    // Asked before Close, which destroys the pop-up.
    if (pop_up->OffersVideo()) SetListsEnabled(true);
    pop_up->Close();
}

}  // namespace bm
