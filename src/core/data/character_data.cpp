/*
 * Loads the album's entries from the saved game and carries each change to an entry into both
 * memory and storage. Init fills one collection; LoadAlbum runs it for each of them and then
 * settles which album sections are visible. Later changes go through the Data setters, which reach
 * an entry by collection and number. A section's visibility has no field in memory and is read
 * from storage whenever it is needed.
 */
#include "core/data/character_data.h"

#include "core/convert.h"
#include "core/data/data.h"
#include "core/data/saved.h"

namespace bm {
namespace {

// Counts the kinds of both farms, in the order of Collection's own numbers, which index this
// table.
constexpr KindArray<Collection, int> ENTRY_COUNT{
    {COUNT<FarmAnimalType>, COUNT<WildAnimalType>, COUNT<FishType>, COUNT<CustomerType>}};

/// Of the visitors and guests, only the first two to come give their hints away.
bool HintIsFree(Collection collection, int id) {
    switch (collection) {
        case Collection::WILDANIMAL:
            return id == Index(WildAnimalType::WOLF_1) || id == Index(WildAnimalType::RABBIT_1);
        case Collection::CUSTOMER:
            return id == Index(CustomerType::CUSTOMER_1) || id == Index(CustomerType::CUSTOMER_2);
        // Farm animals and fish have their hints from the start.
        default: return true;
    }
}

int StepsToNextLevel(Collection collection, int level) {
    // Levels start at 1 and the table at 0. Init also asks for an entry at the highest level, so
    // each row needs a value for that one too.
    return Data::tCHARACTER_LEVEL[collection][level - 1];
}

}  // namespace

void CharacterData::Init(Collection collection) {
    contents.resize(ENTRY_COUNT[collection]);
    for (int id = 0; id < ENTRY_COUNT[collection]; ++id) {
        Contents& entry = contents[id];
        entry.reg = saved::Flag(key::CHARACTER_REG(collection, id));
        entry.level = saved::Int(key::CHARACTER_LEVEL(collection, id), 1, 1, Data::CHARACTER_LEVEL_MAX);
        entry.new_reg = saved::Flag(key::CHARACTER_NEW_REG(collection, id));
        // The level has to be loaded first, because it sets the upper bound of this count.
        entry.level_condition_count = saved::Int(key::LEVEL_CONDITION_COUNT(collection, id), 0, 0,
                                                 StepsToNextLevel(collection, entry.level));
        // The free hint is only the default; a saved value takes precedence.
        entry.watched_video =
            saved::Flag(key::CHARACTER_WATCHED_VIDEO(collection, id), HintIsFree(collection, id));
    }
}

void Data::LoadAlbum() {
    for (const Collection collection : All<Collection>()) {
        character_data[collection].Init(collection);

        // Goes by the kinds' numbers, not by the album's order, so some of the resort's kinds count too.
        const auto first = character_data[collection].contents.begin();
        // With 30 kinds on the normal farm, numbers 0 to 29 are looked at.
        const auto last = first + Convert::GetCharaDataLength(collection, FarmType::NORMAL);
        const bool any_met = std::any_of(first, last, [](const auto& entry) { return entry.reg; });

        for (const FarmType album : All<FarmType>()) {
            // Only a hidden section is touched, so one that is still marked as newly shown keeps
            // that mark. The resort's section opens without any meeting, the normal farm's only
            // after one.
            const bool hidden = GetAlbumDisp(collection, album) == CharacterData::HIDDEN;
            if (hidden && (any_met || album == FarmType::RESORT))
                SetAlbumDisp(CharacterData::SHOWN, collection, album);
        }
    }
}

const CharacterData::Contents& Data::Character(Entry entry) const {
    return character_data[entry.collection].contents.at(entry.id);
}

// Gives write access to the field alone. Pass the result to saved::Set along with the matching
// key, or the change is lost at the next load.
CharacterData::Contents& Data::Edit(Entry entry) {
    return character_data[entry.collection].contents.at(entry.id);
}

void Data::SetReg(Entry entry) {
    // The first meeting on the normal farm reveals the section. The resort needs no such step,
    // since LoadAlbum has already shown its section.
    if (farm_type == FarmType::NORMAL && GetAlbumDisp(entry.collection, farm_type) == CharacterData::HIDDEN) {
        SetAlbumDisp(CharacterData::NEWLY_SHOWN, entry.collection, farm_type);
    }
    saved::Set(Edit(entry).reg, key::CHARACTER_REG(entry.collection, entry.id), true);
    // Registering a kind that was met before marks it as new again.
    SetNewRegFlag(entry, true);
}

void Data::SetNewRegFlag(Entry entry, bool is_new) {
    saved::Set(Edit(entry).new_reg, key::CHARACTER_NEW_REG(entry.collection, entry.id), is_new);
}

void Data::SetWatchedVideo(Entry entry, bool watched) {
    saved::Set(Edit(entry).watched_video, key::CHARACTER_WATCHED_VIDEO(entry.collection, entry.id), watched);
}

bool Data::AddLevelCondCount(Entry entry) {
    CharacterData::Contents& character = Edit(entry);
    // At the highest level nothing is counted or written.
    if (character.level >= CHARACTER_LEVEL_MAX) return false;

    const int steps = character.level_condition_count + 1;
    // Decided before the level changes, since the threshold belongs to the old level. If that is 3
    // and the count stands at 2, this step raises the level and the count restarts at 0.
    const bool rises = steps >= StepsToNextLevel(entry.collection, character.level);
    if (rises)
        saved::Set(character.level, key::CHARACTER_LEVEL(entry.collection, entry.id), character.level + 1);
    saved::Set(character.level_condition_count, key::LEVEL_CONDITION_COUNT(entry.collection, entry.id),
               rises ? 0 : steps);
    return rises;
}

int Data::GetAlbumDisp(Collection collection, FarmType album) const {
    // Other farm values have no section, so no key is looked up for them.
    if (album != FarmType::NORMAL && album != FarmType::RESORT) return CharacterData::HIDDEN;
    return saved::Int(key::ALBUM_DISP.Of(album, collection), CharacterData::HIDDEN,
                      CharacterData::NEWLY_SHOWN, CharacterData::SHOWN);
}

void Data::SetAlbumDisp(int state, Collection collection, FarmType album) {
    saved::Write(key::ALBUM_DISP.Of(album, collection), state);
}

}  // namespace bm
