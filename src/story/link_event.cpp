/*
 * Opens outside pages and shares a screenshot. Every address goes through Open, which passes on
 * those that CanOpen accepts and drops the rest. DoTweet starts a routine that clears old notes
 * off the screen, takes the picture some frames later and hands it to the native side, or shows a
 * note where there is none. An empty image path stands for a failed picture throughout.
 */
#include "story/link_event.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "app/build_settings.h"
#include "core/data/data.h"
#include "core/text_data.h"
#include "core/web_mediator.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "engine/routine.h"
#include "engine/scene/object.h"
#include "platform/host.h"
#include "platform/log.h"
#include "presentation/common/notices.h"

namespace bm::LinkEvent {
namespace {

constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "market://"};

/// Lives exactly as long as the share routine, even one that a scene load cuts short.
Ref<Entity> m_ImageSaving;

Object& PhotoNotices() { return SceneRoot().Child("UI/photo"); }

/// As the player knows it: under the home folder, "~".
std::string Shown(const std::filesystem::path& file) {
    // With HOME at /home/me, the file /home/me/game/screenshot.png is shown as
    // ~/game/screenshot.png. A file outside it gives a relative path that begins with "..", and is
    // shown in full, as it is when HOME is unset or empty.
    const char* home = std::getenv("HOME");
    const std::filesystem::path relative = home && *home ? file.lexically_relative(home) : "";
    if (relative.empty() || *relative.begin() == "..") return file.string();
    return (std::filesystem::path("~") / relative).string();
}

/// Stands in for the share chooser: a flash, if the picture was taken, and a note of where it went.
void ShowWhereItWent(const std::filesystem::path& image) {
    Object& notice = Instantiate("Prefab/photo_notice", PhotoNotices());
    notice.Child("flash").SetActive(!image.empty());
    CustomText& title = notice.Get<CustomText>("contents/title");
    title.SetText(TextData::Get(image.empty() ? TextData::PHOTO_NOT_SAVED : TextData::PHOTO_SAVED));
    title.font = Common::GetFontID();
    notice.Get<CustomText>("contents/place").SetText(image.empty() ? "" : Shown(image));
}

Routine Share() {
    // Lives in the routine's frame and dies with it, whether the routine ends or is dropped. The
    // reference then reads as null and DoTweet may start again, with no flag to reset.
    Entity preparing;
    m_ImageSaving = preparing;
    // The note of an earlier picture would be in this one.
    for (const Ref<Object>& notice : PhotoNotices().Children()) Destroy(notice);

    platform::Host& host = App::Host();
    std::filesystem::path image = host.DataFolder() / "screenshot.png";
    std::error_code stuck;
    // An old picture left in place could pass for the new one. A file that isn't there is no
    // error, but one that can't be removed sets the code, and then no picture is taken.
    std::filesystem::remove(image, stuck);
    // The notes destroyed above are still in the last picture drawn, so the screen needs time to
    // be drawn without them.
    co_await NextFrame();
    co_await NextFrame();
    if (stuck || !host.CaptureScreen(image)) image.clear();

    const std::string text = GetTweetStr();
    if (WebMediator::HasNativeSide()) {
        // The text is shared even when the picture failed; the path is then empty.
        host.Share(text, image);
    } else {
        ShowWhereItWent(image);
    }
}

std::string ShareText(Language lang) {
    using namespace BuildSettings;
    constexpr std::string_view FORM = "{}\niOS: {} \nAndroid: {}";
    switch (lang) {
        case Language::JP:
            return fmt::format(FORM, "[ブリンドルムーア] ", IOS_PAGE_URL_JP, ANDROID_PAGE_URL_JP);
        case Language::EN: return fmt::format(FORM, "Brindlemoor", IOS_PAGE_URL, ANDROID_PAGE_URL);
        // Other languages share no text at all.
        default: return "";
    }
}

}  // namespace

bool CanOpen(std::string_view address) {
    return std::ranges::any_of(SCHEMES, [=](std::string_view scheme) { return address.starts_with(scheme); });
}

void Open(std::string_view address) {
    if (CanOpen(address)) App::Host().OpenUrl(address);
}

void GoTodApps() { Open(BuildSettings::STORE_SITE_URL); }
void GoToSns() { Open(BuildSettings::SOCIAL_PAGE_URL); }
void GoToPrivacyPolicy() { Open(WebMediator::GetPrivacyPolicy()); }

void PushedRecommend() {
    Open(fmt::format("{}{}", BuildSettings::ANDROID_DETAILS_URL, BuildSettings::OTHER_APP_ID));
}

void DoTweet(Owner owner) {
    // A second routine would delete the file that the first is still working with.
    if (!m_ImageSaving) StartRoutine(owner, Share());
}

std::string GetTweetStr() {
    std::string text = ShareText(Data::Current().lang);
    LogDebug(text);
    return text;
}

}  // namespace bm::LinkEvent
