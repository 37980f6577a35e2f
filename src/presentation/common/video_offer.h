#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/callback.h"

namespace bm {

class Object;

/// A present box that is put up once a reward video has loaded, and gives its gift when that has been
/// watched. Keep one as a member for each box:
///
///     present_video.Offer(VideoOffer::ON_A_PLOT, "Facility(id=3) PlayVideo",
///         [this](Callback ok, Callback cancel) -> Ref<Object> {
///             return Common::CreatePresentConstructBox(object(), BOX_POS, order, ok, cancel);
///         },
///         [this] { construct_prog->ChangeEndTime(2); });
///     ...
///     present_video.End();  // the build is over
///
/// It asks for the videos, plays them and asks for the next; the owner does none of that.
class VideoOffer final : public Entity {
public:
    static constexpr int NEVER = -1;

    /// In seconds of the wall clock.
    struct Timing {
        int first_look = 0;         ///< From the offer to the first look for a loaded video.
        int look_again = NEVER;     ///< Between looks while there is none.
        bool gives_up = false;      ///< Stops looking when a request for a video is refused.
        int shown_for = NEVER;      ///< An untouched box goes after this long...
        int hidden_for = NEVER;     ///< ...and comes back after this long.
        int after_cancel = NEVER;   ///< Until the box comes back when its prompt was cancelled...
        int after_failure = NEVER;  ///< ...or its video failed.
        bool waits_twice = false;   ///< After a failure; each wait begins only if a video can be asked for.
        std::string_view waiting_log = {};  ///< Logged with the video's state at each look that finds none.
    };
    static const Timing ON_A_PLOT, SILO_OR_HOTEL_BUILD, SHOP_BUILD, SALE_INSIDE, SALE_OUTSIDE, SILO_SPEED_UP;

    /// Makes the box with the given answers for its prompt. Making none drops the offer.
    using MakeBox = std::function<Ref<Object>(Callback ok, Callback cancel)>;

    /// Starts over. False, and no offer, if no video can be asked for. A video's outcome is logged as
    /// `log_stem` + "Completed" or "Failed".
    bool Offer(const Timing& timing, std::string log_stem, MakeBox make_box, Callback gift);
    /// Takes the box away and stops waiting. A video that the player is already on the way to still pays.
    void Clear();
    /// As `Clear`, for a gift that can no longer be given: an open prompt or a running video comes to
    /// nothing.
    void End();

    bool IsUp() const { return bool(box_); }

private:
    void Look();
    void PutUp();
    void Watch();
    void Fail();
    void AskAgain(Callback then);
    void LookAfter(int seconds);
    void Wait(int seconds, Callback then);
    Callback UntilEnd(Callback call) const;

    Timing timing_;
    std::string log_stem_;
    MakeBox make_box_;
    Callback gift_;
    Ref<Object> box_;
    bool offering_ = false;
    // Each owns some callbacks, which are dropped by replacing it.
    std::unique_ptr<Entity> wait_;
    std::unique_ptr<Entity> answers_ = std::make_unique<Entity>();
};

}  // namespace bm
