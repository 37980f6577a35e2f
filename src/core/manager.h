#pragma once

#include "core/data/data.h"
#include "engine/callback.h"
#include "engine/scene/object.h"

namespace bm {

class Event;
class HotelManager;
class MainCharacter;
class Map;
class OfficeManager;
class Sailo;
class Sound;
class StoreManager;
class SugorokuManager;
class WildAnimalManager;
class WorkerManager;

BM_KIND(VideoState, LOADING, LOAD_COMPLETED, PLAYING)

/// The root of the game scene. It loads the saved game, starts every manager in a fixed order, answers the
/// back key and keeps the state of the one reward video.
class Manager final : public Component {
public:
    struct VideoRwd {
        using eState = VideoState;

        eState state = eState::NONE;
        Callback play_video_completed_cb;
        Callback play_video_failed_cb;

        void SetState(eState next);
    };

    inline static Ref<Manager> instance;
    inline static Ref<Event> events;
    inline static Ref<Sound> sound;
    inline static Ref<OfficeManager> office;

    Data data;
    Ref<MainCharacter> main;
    Ref<Map> map;
    Ref<StoreManager> store;
    Ref<HotelManager> hotel;
    Ref<WorkerManager> worker;
    Ref<WildAnimalManager> wild;
    Ref<Sailo> silo;
    Ref<SugorokuManager> sugoroku;

    VideoRwd load_video;
    bool playing_ad = false;

    // Settings of the scene.
    bool no_ads = false;       ///< Leaves the native side out, even where there is one.
    bool delete_all = false;   ///< Wipes the saved game at every load.
    bool screen_shot = false;  ///< Takes one debug screenshot at the end of the frame.

    /// Asks for a video unless one is on its way. False while offline or while one plays.
    bool LoadVideo();
    /// A video may be offered now.
    bool IsVideoReady() const { return load_video.state == VideoState::LOAD_COMPLETED; }
    /// Exactly one of the callbacks runs, once, on a later frame; wrap it in `Owned` if what it uses may be
    /// gone by then. The call is ignored while a video plays.
    void PlayVideo(Callback completed, Callback failed);

    // The bridge's answers.
    void videoAdLoaded();
    void videoAdFailedToLoad();
    void videoAdPlayed();
    void videoAdFailedToPlay();
    void changedConsentState();

    void Configure(const Node& node) override;
    void Awake() override;
    void Update(float frame_time) override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartServices();
    void StartManagers();
    void SetScenery();
    void BeginPlay();
    void TouchShare();
    void BackKey();
    bool CloseTopmost();
    void SaveAll();
    void EndVideo(Callback outcome);
};

}  // namespace bm
