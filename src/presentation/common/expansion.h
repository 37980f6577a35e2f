#pragma once

#include <functional>

#include "core/ticks.h"
#include "engine/math.h"
#include "presentation/common/notices.h"
#include "presentation/common/video_offer.h"

namespace bm {

class Progress;
class Prompt;
class TouchEvent;

/// The next shop table, hotel room or silo area: bought for coins, built in ten minutes or by a video, and
/// taken into use by a tap on its construct icon. Keep one as a member and `Init` it at start-up. Then:
///
///     a tap on the lock      AskToBuy(price, ..., [this] { show the site })
///     showing the site       if IsUnderWay(): ShowIcon, ShowBar and OfferVideo
///     closing the interior   WithdrawVideo(), and ShowBar on the building if it has a bar outside
///     start-up               if IsUnderWay(): ShowBar on the building, likewise
///
/// Only the start is saved. That the build has finished is found out by its bar.
class Expansion final : public Entity {
public:
    static constexpr int UPDATE_TIME = 600;

    struct Site {
        std::string name;                      ///< For the log.
        std::function<Ticks()> start;          ///< The saved start of the build; 0 if there is none.
        std::function<void(Ticks)> set_start;  ///< Saves it.
        /// Adds the table, room or area. The sounds have been played, the bar and the icon are gone and the
        /// start is 0 again.
        Callback take_into_use;
        Callback cancelled = {};    ///< The coin prompt was dismissed. May be empty.
        Callback icon_tapped = {};  ///< Before the construct icon answers. May be empty.
        /// Each runs once for a build, however often its bar moves. May be empty.
        Callback call_builder = {};
        Callback release_builder = {};
        VideoOffer::Timing video = VideoOffer::SILO_OR_HOTEL_BUILD;
        Color countdown_color = Common::TextWhiteTranslucentColor;
    };

    void Init(Site site) { site_ = std::move(site); }

    /// Bought, and not yet taken into use.
    bool IsUnderWay() const { return site_.start() != 0; }
    bool IsFinished() const { return finished_; }
    Color CountdownColor() const { return site_.countdown_color; }

    /// The large padlock on the site. From `need_level` on, a tap runs `tapped`.
    static Object& CreateLock(Object& parent, int need_level, Callback tapped);
    /// Opens the coin prompt. Its OK pays, starts the build and runs `bought`.
    void AskToBuy(int price, Object& parent, Vec2 pos, Callback bought);

    /// Replaces the last bar, drawn well above `base_order`. The caller switches its text on.
    Progress& ShowBar(Object& parent, int base_order, Vec2 pos);
    /// Replaces the last construct icon.
    TouchEvent& ShowIcon(Object& parent);

    /// Offers the box that finishes the build. False in its last three minutes, or if no video can be had.
    bool OfferVideo(Object& interior, Vec3 pos);
    void WithdrawVideo() { video_.Clear(); }

private:
    void Finish();
    void FinishByVideo();
    void ConstructIconUp();

    Site site_;
    VideoOffer video_;
    Ref<Prompt> prompt_;
    Ref<Progress> progress_;
    Ref<TouchEvent> icon_;
    bool builder_called_ = false;
    bool finished_ = false;
};

}  // namespace bm
