/*
 * Checks that the baked pictures, clips and figure frames fit together for the farm's animals,
 * fish and people. The fixture builds a new stage for each test over one shared set of assets.
 * Animal tests go through Play, which instantiates a prefab, picks the animator's controller by
 * kind and expects a picture. People tests go through Person and then read single slots with
 * Shown, after driving frames by hand or letting the stage run. Names of sprites and states are
 * put together from the enumerators, so a renamed enumerator and its assets have to change
 * together.
 */
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/kinds/farm_animal.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"
#include "core/kinds/worker.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "stage.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

using enum FigureSlot;

class Cast : public testing::Test {
protected:
    // Registers the component under its name before a test body runs, because Person takes a
    // PartsController from the human prefab.
    Cast() { stage.registry().Add<PartsController>("PartsController"); }

    // Loads the assets on the first call and keeps them for the whole run, so the tests don't each
    // read them again. The folder is found next to the test binary, whatever the working directory
    // is.
    static const Assets& Baked() {
        static const Assets assets(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets");
        return assets;
    }

    /// Plays one of an animal's states, which has to show a picture, and gives its clip.
    template <Kind E>
    static const Clip& Play(std::string_view group, E kind, std::string_view state) {
        // Farm animals have a prefab of their own; wild animals and fish share the character
        // prefab.
        Object& animal = Instantiate(group == "farmanimal" ? "Prefab/farmanimal" : "Prefab/character");
        auto& animator = animal.Get<Animator>();
        animator.SetController(fmt::format("Animation/{}/{}", group, LowerName(kind)));
        // The state's name is the kind's followed by the suffix: CAPYBARA_1 with "_album_1_down"
        // plays "capybara_1_album_1_down".
        animator.Play(LowerName(kind) + std::string(state));
        // An EXPECT, since gtest's ASSERT macros work only in functions that return void. The
        // state's name goes into the message because callers play many states in a row.
        EXPECT_NE(animal.Get<SpriteRenderer>("sprite").sprite, nullptr) << animator.state();
        return *animator.clip();
    }

    // Gives a human figure dressed in the style, with no motion played yet; the caller plays one.
    static PartsController& Person(const FigureStyle& style) {
        auto& figure = Instantiate("Prefab/human").Get<PartsController>();
        figure.Init(style);
        return figure;
    }

    // The picture's name without its folders, or an empty string when the slot shows nothing. A
    // name without a slash comes back whole, because npos + 1 wraps round to 0.
    static std::string Shown(const PartsController& figure, FigureSlot slot) {
        const Sprite* sprite = figure.parts.rens[slot]->sprite;
        return sprite ? sprite->name.substr(sprite->name.rfind('/') + 1) : "";
    }

    Stage stage{Baked()};
};

TEST_F(Cast, EveryFarmAnimalHasItsClipsIconAndProduct) {
    using enum FarmAnimalPrefix;
    for (const FarmAnimalType kind : All<FarmAnimalType>()) {
        SCOPED_TRACE(Name(kind));
        const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(kind);
        Play("farmanimal", kind, "_album_1_down");
        // Resting clips have to loop, while the "get" clips below have to end by themselves.
        EXPECT_TRUE(Play("farmanimal", kind, "_stay_1_down").loop);
        EXPECT_TRUE(Play("farmanimal", kind, "_stay_2_down").loop);
        // Horses are checked for a looping walk in place of a "get" clip.
        if (species == HORSE) {
            EXPECT_TRUE(Play("farmanimal", kind, "_walk_1_side").loop);
        } else {
            EXPECT_FALSE(Play("farmanimal", kind, "_get_1_down").loop);
        }
        // These two species have a second "get" clip on top of the first.
        if (species == DOLPHIN || species == KILLER_WHALE) {
            EXPECT_FALSE(Play("farmanimal", kind, "_get_2_down").loop);
        }
        EXPECT_NE(GetSpriteTable("animal_icon_farm_sprite").At(LowerName(kind)), nullptr);
        EXPECT_NE(GetSpriteTable("harvest_farm_sprite").At(LowerName(kind)), nullptr);
    }
}

TEST_F(Cast, EveryWildAnimalHasEachVariantInEachFacing) {
    for (const WildAnimalType kind : All<WildAnimalType>()) {
        // The catalogue holds how many standing and walking variants a kind has, numbered from 1.
        // With 2 stays and 0 walks, only _stay_1_down and _stay_2_down are played.
        const auto [stays, walks] = WildAnimalCatalogue::motion_pattarn[kind];
        for (const std::string_view facing : {"down", "side", "up"}) {
            // Those that never walk sit facing us.
            if (walks == 0 && facing != "down") continue;
            for (int n = 1; n <= stays; ++n) Play("wildanimal", kind, fmt::format("_stay_{}_{}", n, facing));
            for (int n = 1; n <= walks; ++n) Play("wildanimal", kind, fmt::format("_walk_{}_{}", n, facing));
        }
    }
    Play("wildanimal", WildAnimalType::CAPYBARA_1, "_album_1_down");
}

TEST_F(Cast, EveryFishHasItsAlbumPoseCatchAndPicture) {
    for (const FishType kind : All<FishType>()) {
        Play("fish", kind, "_stay_1_down");
        Play("fish", kind, "_stay_2_down");
        EXPECT_NE(GetSpriteTable("harvest_fish_sprite").At(LowerName(kind)), nullptr) << Name(kind);
    }
}

/// The slots that a frame asks to show something, for a figure of this style.
std::vector<FigureSlot> Asked(const FigureFrame& frame, const FigureStyle& style) {
    std::vector<FigureSlot> asked;
    // A frame may leave room for a hat on a figure that wears none, so the style has to agree
    // before the slot counts as asked for.
    if (style.hat != FigureHat::NONE && frame.head.hat != HeadView::NONE) asked.push_back(HAT);
    if (frame.head.hair != HeadView::NONE) asked.push_back(HAIR);
    if (frame.head.face != HeadView::NONE) asked.push_back(FACE);
    for (int i = 0; i < std::ssize(frame.outfit); ++i) {
        // Outfit part i belongs to the slot i places after BODY, so the slots' enumerators must
        // keep the order of the frame's outfit array. The items below lean on ITEM1 in the same
        // way.
        if (frame.outfit[i] != OutfitPart::NONE) asked.push_back(FigureSlot(Index(BODY) + i));
    }
    for (int i = 0; i < std::ssize(frame.items); ++i) {
        if (frame.items[i] != FigureItem::NONE) asked.push_back(FigureSlot(Index(ITEM1) + i));
    }
    return asked;
}

TEST_F(Cast, EveryPersonIsWholeInEveryFrameAndWearsAnOutfitOfTheirOwn) {
    std::vector<FigureStyle> styles(FARMER_STYLES.begin(), FARMER_STYLES.end());
    styles.insert(styles.end(), WORKER_STYLES.begin(), WORKER_STYLES.end());
    styles.insert(styles.end(), CUSTOMER_STYLES.begin(), CUSTOMER_STYLES.end());

    std::set<const Sprite*> bodies;
    for (const FigureStyle& style : styles) {
        PartsController& figure = Person(style);
        for (const FigureMotion motion : All<FigureMotion>()) {
            figure.Play(motion);
            for (int frame = 0; frame < std::ssize(FramesOf(motion)); ++frame) {
                // Calls the frame's event directly instead of letting time run, so that each frame
                // is looked at whatever the clip's timing.
                figure.FrameEvent(frame);
                for (const FigureSlot slot : Asked(FramesOf(motion)[frame], style)) {
                    // The outfit is counted from 1 in the message, though its index starts at 0.
                    EXPECT_NE(Shown(figure, slot), "") << Name(slot) << " in " << Name(motion) << " frame "
                                                       << frame << " of outfit " << Index(style.cloth) + 1;
                }
            }
        }
        // Each figure has stopped at the same last frame of the same last motion here, so two
        // equal sprites mean two styles with the same outfit.
        bodies.insert(figure.parts.rens[BODY]->sprite);
    }
    // A set holds a shared body only once: if two styles had the same one, it would come out one
    // short of the styles.
    EXPECT_EQ(bodies.size(), styles.size());
    // A worker's icon lies two places after the worker's own index, so index 0 looks up entry 2.
    for (const WorkerType worker : All<WorkerType>())
        EXPECT_NE(GetSpriteTable("worker_icon").At(Index(worker) + 2), nullptr);
}

TEST_F(Cast, EveryHandItemHasAPicture) {
    PartsController& figure = Person(WORKER_STYLES[0]);
    figure.Play(FigureMotion::_STAY_1_DOWN);
    // Walks the enumerators as numbers, so an item is covered only if its value lies from BAG_1 to
    // KART_2.
    for (int item = Index(FigureItem::BAG_1); item <= Index(FigureItem::KART_2); ++item) {
        figure.SetItem(ITEM1, FigureItem(item));
        EXPECT_NE(Shown(figure, ITEM1), "") << "item " << item;
    }
}

TEST_F(Cast, EachHumanClipAsksForAllOfItsMotionsFramesAndNoOthers) {
    PartsController& figure = Person(FARMER_STYLES[0]);
    for (const FigureMotion motion : All<FigureMotion>()) {
        figure.Play(motion);
        // Frame 0 counts as asked for even when no event of the clip names it.
        std::set<int> asked{0};
        for (const Clip::Event& event : figure.object().Get<Animator>().clip()->events)
            asked.insert(event.value);
        // Together the two checks demand the frames 0 to n - 1 without a gap. For a motion of
        // three frames, {0, 1, 3} has the right size, but its last value plus one is 4 and not 3.
        EXPECT_EQ(asked.size(), FramesOf(motion).size()) << Name(motion);
        EXPECT_EQ(*asked.rbegin() + 1, std::ssize(asked)) << Name(motion);
    }
}

TEST_F(Cast, AHeldItemReplacesTheMotionsOwnUntilItIsHandedBack) {
    PartsController& figure = Person(FARMER_STYLES[0]);
    // The item is set before the motion starts, so it has to outlast the motion's own choice,
    // which would be "item4".
    figure.SetItem(ITEM1, FigureItem::FORK);
    figure.Play(FigureMotion::_CUT_1_DOWN);
    stage.Run(0.3f);
    EXPECT_EQ(Shown(figure, ITEM1), "item11");

    // NONE here means no item of one's own, not an empty hand: the motion's item shows again.
    figure.SetItem(ITEM1, FigureItem::NONE);
    stage.Run(0.3f);
    EXPECT_EQ(Shown(figure, ITEM1), "item4");
}

TEST_F(Cast, AHatPutOnWhileStandingShowsSoonAndComesOffInTheWater) {
    PartsController& figure = Person(FARMER_STYLES[0]);
    figure.SetHat(FigureHat::NONE);
    figure.Play(FigureMotion::_STAY_1_UP);
    figure.SetHat(FigureHat::TYPE_1);
    // Putting on a hat draws nothing at once; the picture follows while the motion runs on, here
    // within 0.15 seconds.
    EXPECT_EQ(Shown(figure, HAT), "");
    stage.Run(0.15f);
    EXPECT_EQ(Shown(figure, HAT), "hat1_up");

    figure.Play(FigureMotion::_CONST_2_SIDE);
    // Looked at without any time passing, so starting the motion must itself take the hat off the
    // picture.
    EXPECT_EQ(Shown(figure, HAT), "");
}

TEST_F(Cast, AFrozenSilhouetteKeepsItsEyesDark) {
    PartsController& figure = Person(CUSTOMER_STYLES[0]);
    figure.Play(FigureMotion::_STAY_1_DOWN, 0);
    figure.SetColor(BLACK);
    // A whole second goes by, to give whatever changes the eyes over time the chance to undo the
    // black.
    stage.Run(1);
    EXPECT_EQ(figure.parts.rens[EYE]->color, BLACK);
}

TEST_F(Cast, SortingLeavesTheShadowOnTheGroundAndDoesNotAddUp) {
    PartsController& figure = Person(WORKER_STYLES[0]);
    // The body's own order, read before any sorting, since the last check adds it to the new base.
    const int body = figure.parts.rens[BODY]->order;
    figure.SetSortingOrderAll(500);
    EXPECT_EQ(figure.parts.rens[SHADOW]->order, 500);
    figure.SetSortingOrder(240);
    // The first call lifts the shadow along to 500, while this one has to put it back to 1.
    EXPECT_EQ(figure.parts.rens[SHADOW]->order, 1);
    // The base replaces the earlier one: 240 plus the body's own order, not 500 + 240 plus it.
    EXPECT_EQ(figure.parts.rens[BODY]->order, 240 + body);
}

}  // namespace
}  // namespace bm
