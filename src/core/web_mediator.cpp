#include "core/web_mediator.h"

#include "app/build_settings.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/app.h"
#include "engine/routine.h"
#include "engine/scene/camera.h"
#include "platform/host.h"

namespace bm {
namespace {

using Answer = platform::NativeSide::Answer;

constexpr float LOCAL_VIDEO_SECONDS = 0.1f;

/// An answer that comes between two game scenes is for nobody.
void Deliver(Answer answer) {
    const Ref<Manager> root = Manager::instance;
    if (!root) return;
    switch (answer) {
        case Answer::VIDEO_LOADED: return root->videoAdLoaded();
        case Answer::VIDEO_FAILED_TO_LOAD: return root->videoAdFailedToLoad();
        case Answer::VIDEO_PLAYED: return root->videoAdPlayed();
        case Answer::VIDEO_FAILED_TO_PLAY: return root->videoAdFailedToPlay();
        case Answer::CONSENT_CHANGED: return root->changedConsentState();
    }
}

Routine WatchLocally() {
    co_await Wait(LOCAL_VIDEO_SECONDS);
    Deliver(Answer::VIDEO_PLAYED);
}

}  // namespace

void WebMediator::Install(bool no_native) {
    if (IsThereInstance()) return;
    Object& object = SceneRoot().AddChild("WebMediator");
    App::KeepAcrossScenes(object);
    instance = object.Add<WebMediator>();
    // Null here, whether asked for or because the host has none, is what HasNativeSide later reads
    // to choose the local answers.
    instance->native_ = no_native ? nullptr : App::Host().native();
    if (!HasNativeSide()) return Utils::Log("InstallPlatform");
    instance->native_->Init(BuildSettings::NATIVE);
}

void WebMediator::LoadVideo() {
    // This answer is delivered inside the call, so Manager's handler runs before LoadVideo
    // returns.
    if (!HasNativeSide()) return Deliver(Answer::VIDEO_LOADED);
    instance->native_->LoadVideo();
}

void WebMediator::PlayVideo() {
    // Unlike loading, the local answer comes from a routine 0.1 seconds later, after PlayVideo has
    // returned to its caller.
    if (!HasNativeSide()) return StartRoutine(instance, WatchLocally());
    instance->native_->ShowVideo();
}

bool WebMediator::IsEEA() { return HasNativeSide() && instance->native_->IsEEA(); }

void WebMediator::SetConsentForm() {
    if (!HasNativeSide()) return Utils::Log("SetContentForm...");
    instance->native_->SetConsentForm();
}

std::string_view WebMediator::GetPrivacyPolicy() {
    return instance ? BuildSettings::NATIVE.privacy_policy_url : "";
}

WebMediator::ScreenInfo WebMediator::GetScreenInfo() {
    const Vec2 size = MainCamera().ScreenSize();
    return {.Width = size.x, .Height = size.y};
}

void WebMediator::Update(float) {
    if (!native_) return;
    // At most one answer is taken per update, so two waiting answers reach Manager in different
    // frames.
    if (const auto answer = native_->NextAnswer()) Deliver(*answer);
}

}  // namespace bm
