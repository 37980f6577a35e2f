/*
 * Brings the game scene up. Configure reads the switches from the node, and Awake then runs the
 * start in fixed steps: the data, the services, the managers, the scenery and the first moments of
 * play. The objects found on the way are kept in the Manager's members, several of them static, so
 * that other code reaches them through the class. The farm type picks the prefabs, the ground
 * colour and two sprites of the UI.
 */
#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "business/store_manager.h"
#include "core/manager.h"
#include "core/timer.h"
#include "core/web_mediator.h"
#include "dice/sugoroku_manager.h"
#include "engine/assets/node.h"
#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "farm/sailo.h"
#include "farm/wild/wild_animal_manager.h"
#include "presentation/common/button.h"
#include "presentation/fix_ui.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"
#include "story/event.h"
#include "story/link_event.h"
#include "story/office_manager.h"
#include "world/main_character.h"
#include "world/map.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

// Indexed by farm type; SetScenery makes it the camera's background.
constexpr KindArray<FarmType, Color> GROUND_COLOR{{Color::Bytes(147, 201, 109), Color::Bytes(255, 229, 179)}};

// The farm type's index goes in twice, as folder and as suffix: "bg" with index 1 gives
// "Prefab/farm_1/bg_1".
std::string FarmTemplate(std::string_view name) {
    return fmt::format("Prefab/farm_{0}/{1}_{0}", Index(Data::farm_type), name);
}

}  // namespace

// Must run before Awake, which passes on `no_ads` and `delete_all`. A switch missing from the node
// counts as off.
void Manager::Configure(const Node& node) {
    no_ads = node.Bool("no_ads", false);
    delete_all = node.Bool("delete_all", false);
    screen_shot = node.Bool("screen_shot", false);
}

// `instance` is set first, so that code called from the later steps can already reach the manager.
// The data comes before the services and managers, since `delete_all` has to take effect before
// they start on it.
void Manager::Awake() {
    instance = this;
    WebMediator::Install(no_ads);
    data.Init(delete_all);
    StartServices();
    StartManagers();
    SetScenery();
    BeginPlay();
}

/// What the managers use while they start. The farmer must be known before the map puts it on the field.
void Manager::StartServices() {
    SceneRoot().Get<FixUI>("Main Camera").Init();
    main = object().Get<MainCharacter>("main_character");
    events = object().Get<Event>();
    events->Init();
    object().Get<Timer>().Init();
    sound = SceneRoot().Get<Sound>("BGM");
    sound->Init();
}

/// The order matters: the map seats the farmer and the wild animals, and the workers need their places.
void Manager::StartManagers() {
    map = object().Get<Map>();
    map->Init();
    // The office gets no Init here, but it must be found before the workers, whose manager is
    // looked up on the office's object.
    office = object().Get<OfficeManager>("OfficeManager");
    store = object().Get<StoreManager>("StoreManager");
    store->Init();
    hotel = object().Get<HotelManager>("HotelManager");
    hotel->Init();
    wild = object().Get<WildAnimalManager>();
    wild->Init();
    sugoroku = SceneRoot().Get<SugorokuManager>("UI/sugoroku");
    sugoroku->Init();
    silo = SceneRoot().Get<Sailo>("UI/silo");
    silo->Init();
    worker = office->object().Get<WorkerManager>();
    worker->Init();
}

void Manager::SetScenery() {
    Object& camera = SceneRoot().Child("UI/camera/camera_image");
    // Bound without a click sound.
    Common::BindButton(camera, this, SoundEffect::NONE, [this] { TouchShare(); });

    Instantiate(FarmTemplate("bg"), object());
    TouchEvent& home = Instantiate(FarmTemplate("home"), office->object()).Get<TouchEvent>();
    // The press gives the sound and the release opens the office. Neither callback captures
    // anything, because `sound` and `office` are static.
    home.ClickDown.Add(this, [] { sound->ClickSound(); });
    home.ClickUp.Add(this, [] { office->TouchOffice(); });

    MainCamera().background = GROUND_COLOR[Data::farm_type];
    Object& ui = SceneRoot().Child("UI");
    ui.Get<SpriteRenderer>("CoinManager/coin").sprite = SpriteManager::GetUiCoinSprite(Data::farm_type);
    ui.Get<SpriteRenderer>("LevelManager/image").sprite = SpriteManager::GetUiLevelSprite(Data::farm_type);
}

void Manager::TouchShare() { LinkEvent::DoTweet(this); }

// Needs the managers and the scenery in place. A game whose opening has not been played gets the
// album defaults and the opening; one past it but without its first coin gets the grass-cutting
// restriction instead. The field music starts in all cases.
void Manager::BeginPlay() {
    if (!data.opening) {
        for (const Collection collection : All<Collection>()) {
            // Of the album's collections only the farm animals start out shown, and only the
            // entries of the NORMAL farm are set.
            const bool shown = collection == Collection::FARMANIMAL;
            data.SetAlbumDisp(shown ? CharacterData::SHOWN : CharacterData::HIDDEN, collection,
                              FarmType::NORMAL);
        }
        events->Opening();
    } else if (!data.first_coin) {
        events->SetKeepOutGrassCut();
    }
    sound->PlayBgm(Music::FIELD);
}

}  // namespace bm
