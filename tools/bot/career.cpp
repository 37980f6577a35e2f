/*
 * Plays the game in rounds until the ending is saved, the hours are used up or progress stops. A
 * round picks the farm, travels if need be, does the chores, then pursues a goal or watches the
 * ending, and lets the diary look for news. The choice of farm is made afresh from the save each
 * time, so play can resume from any point after the tutorial.
 */
#include "bot/career.h"

#include <fmt/format.h>

#include "bot/album.h"
#include "bot/chores.h"
#include "bot/farm_view.h"
#include "bot/goals.h"
#include "bot/office.h"
#include "bot/player.h"
#include "story/event.h"
#include "story/menu.h"

namespace bm::bot {
namespace {

constexpr double ROUND_SECONDS = 2;
constexpr double SCENE_SECONDS = 90, CUT_IN_SECONDS = 5;
constexpr double SITTING_HOURS = 1, ABSENCE_HOURS = 23;
/// Without a new level or album entry for so long, the game counts as stuck.
constexpr double DROUGHT_HOURS = 2;
constexpr int LEVEL_FOR_A_HOLIDAY = 30;
constexpr int LEVELS_PER_MILESTONE = 10;

void AwaitFreePlay(Player& player) {
    // A moment without a manager counts as not free yet, which is why the instance is tested
    // first.
    const auto free = [] { return Manager::instance && Manager::events->state == StoryState::NONE; };
    player.Await("the scene's end", free, SCENE_SECONDS);
    player.Wait(1);
}

void PlayTutorial(Player& player) {
    player.Wait(2);
    player.Press("**/event_human*");
    player.Press("**/icon_ok");
    player.Await(
        "the tutorial", [] { return Manager::events->state == StoryState::TUTORIAL_GRASS_CUT; },
        SCENE_SECONDS);
    player.Wait(1);
    player.TouchAll("**/facility0/**/grass*");
    // The order matters, and several paths come up twice. Each press may take as long as a scene,
    // because its target may not appear until one has ended.
    for (const char* pointed_at :
         {"**/home_*", "**/b_casher", "**/facility0/icon*", "**/content/icon1", "**/touch_0", "**/icon_ok",
          "**/present_video*", "**/facility0", "**/home_*", "**/b_casher", "**/facility0/icon*",
          "**/cash_add_sub_animal/icon_0", "**/character_0", "**/icon_ok", "**/facility0/farmanimal*"}) {
        player.Press(pointed_at, SCENE_SECONDS);
    }
    AwaitFreePlay(player);
    player.Milestone("tutorial done");
}

FarmType FarmToWorkOn() {
    // The level is the normal farm's even while the player is at the resort. From level 30 the
    // resort has priority until its list is empty, and then the normal farm is chosen again.
    const bool ready = Saved().GetFarmLevel(FarmType::NORMAL) >= LEVEL_FOR_A_HOLIDAY;
    return ready && !Wishes(FarmType::RESORT).empty() ? FarmType::RESORT : FarmType::NORMAL;
}

void Travel(Player& player) {
    // A copy, since the wait below compares it with the live value.
    const FarmType from = Data::farm_type;
    if (IsOnResort()) player.Milestone("resort album done");
    OpenOffice(player);
    player.Press("**/b_farm");
    player.Await(
        "the other farm", [from] { return Data::farm_type != from; }, SCENE_SECONDS);
    player.Wait(1);
    AwaitFreePlay(player);
    player.Milestone(IsOnResort() ? "at the resort" : "home again");
}

void WatchEnding(Player& player) {
    player.Milestone("album done");
    OpenOffice(player);
    player.Press("**/b_close");
    player.Wait(30);
    player.Milestone("in the ending");
    AwaitFreePlay(player);
    // A return to free play does not prove that the ending ran, so the saved flag decides.
    if (!Saved().ending) throw std::runtime_error("the ending was not played");
    player.Milestone("ending seen");
}

/// Notes the levels as they come, and gives up when nothing comes any more.
class Diary {
public:
    void Keep(Player& player) {
        const std::vector<Wish> wishes = Wishes(Data::farm_type);
        const Standing now{Data::farm_type, Saved().level, wishes.size()};
        // A change of farm, level or number of wishes is news. The first call always finds some,
        // as last_ starts with a farm that is not a real one.
        if (now != last_) last_news_ = player.HoursPlayed();
        // Integer division makes the step from 19 to 20 a milestone (1 to 2), but not the step
        // from 20 to 21. Levels of different farms are not compared, and a jump over several tens
        // is noted once.
        if (now.farm == last_.farm && now.level / LEVELS_PER_MILESTONE > last_.level / LEVELS_PER_MILESTONE) {
            player.Wait(CUT_IN_SECONDS);
            player.Milestone(fmt::format("{} level {}", IsOnResort() ? "resort" : "farm", now.level));
        }
        last_ = now;
        if (player.HoursPlayed() - last_news_ < DROUGHT_HOURS) return;
        std::string missing;
        for (const Wish& wish : wishes) missing += " " + wish.name;
        throw std::runtime_error("nothing new happens, and the album lacks:" + missing);
    }

private:
    struct Standing {
        FarmType farm = FarmType::IGNORE;
        int level = 0;
        std::size_t wishes = 0;
        bool operator==(const Standing&) const = default;
    };

    Standing last_;
    double last_news_ = 0;
};

}  // namespace

void PlayToTheEnd(Player& player, double hours) {
    if (!Saved().opening) PlayTutorial(player);
    Diary diary;
    for (double break_at = SITTING_HOURS; !Saved().ending;) {
        // Checked before the break, so that no absence is begun when the time is already up.
        if (player.HoursPlayed() >= hours) return player.Milestone("time is up");
        if (player.HoursPlayed() >= break_at) {
            player.ComeBackLater(ABSENCE_HOURS);
            // Steps on from the hour that was due, not from the present one, so breaks stay due at
            // 1, 2 and 3 hours even if a round runs late.
            break_at += SITTING_HOURS;
        }
        if (Data::farm_type != FarmToWorkOn()) Travel(player);
        DoChores(player);
        // Any closing of the office may start the ending now, so no errand must lead there.
        Menu::ChkEnding() ? WatchEnding(player) : PursueGoals(player);
        player.Wait(ROUND_SECONDS);
        diary.Keep(player);
    }
}

}  // namespace bm::bot
