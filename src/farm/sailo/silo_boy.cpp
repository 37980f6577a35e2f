/*
 * Controls the keeper's figure, which is loaded once by Create and then hidden and shown for each
 * visit. GoToSilo, TurnBack and Leave supply pieces of a sequence that the caller joins into a
 * whole visit. The figure's active flag is the only record that a visit is under way, so Leave
 * clears it last.
 */
#include "farm/sailo/silo_boy.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"

namespace bm {
namespace {

constexpr KindArray<MainType, std::string_view> tANIM_PREFIX{{"silo_boy", "silo_girl"}};
constexpr float FADE_TIME = 0.15f;

std::string_view Prefix() { return tANIM_PREFIX[Data::Current().main_type]; }

}  // namespace

void SiloBoy::Create(Object& icon) {
    Destroy(figure_);
    figure_ = Utils::Load(Utils::FarmPrefab(Prefix()), icon);
    figure_->SetActive(false);
    // The prefab's own order is the base for each MoveTo, so moving in and out repeatedly does not
    // add up. With a base of 5, a move by 20030 gives the body 20035 and the grass 20034, just
    // behind it.
    default_oil_ = figure_->Get<Renderer>().order;
}

void SiloBoy::MoveTo(Object& icon, int order_in_layer) {
    figure_->SetParent(icon);
    figure_->Get<Renderer>().order = default_oil_ + order_in_layer;
    figure_->Get<Renderer>("grass").order = default_oil_ + order_in_layer - 1;
}

Sequence SiloBoy::GoToSilo(float seconds) {
    figure_->SetPosition({X, Y});
    figure_->SetActive(true);
    FaceSilo();
    Play("walk_1");
    Renderer& body = figure_->Get<Renderer>();
    // The body starts clear and fades in during the first 0.15 seconds of the walk. The grass is
    // set back to opaque because Leave faded it out at the end of the last visit.
    body.color.a = 0;
    figure_->Get<Renderer>("grass").color.a = 1;
    return Sequence(figure_).Append(WalkTo(0, seconds)).Insert(0, Fade(body, 1, FADE_TIME));
}

Sequence SiloBoy::TurnBack(std::string_view motion) {
    figure_->scale.x = -1;
    Play(motion);
    return Sequence(figure_);
}

Tween SiloBoy::WalkTo(float x, float seconds) const { return MoveLocalX(figure_, x, seconds).Linear(); }

void SiloBoy::FaceSilo() const { figure_->scale.x = 1; }

void SiloBoy::Play(std::string_view motion) const {
    // Clips carry the figure's name in front: a figure named silo_boy plays silo_boy_walk_1.
    Utils::Play(figure_->Get<Animator>(), fmt::format("{}_{}", figure_->name, motion));
}

void SiloBoy::Leave(Sequence& visit) const {
    // Both fades run together, and only then is the figure switched off. The callback keeps its
    // own reference, so it still means this figure if Create has put another in its place.
    visit.Append(Fade(figure_->Get<Renderer>(), 0, FADE_TIME))
        .Join(Fade(figure_->Get<Renderer>("grass"), 0, FADE_TIME))
        .Call([figure = figure_] { figure->SetActive(false); });
}

void SiloBoy::SetSpeedUpParticle(bool inside) {
    RemoveSpeedUpPartticle();
    speed_ps_ =
        Instantiate(inside ? "Prefab/speed_up_particle_in" : "Prefab/speed_up_particle_out", *figure_);
    speed_ps_->name = "speed_up";
}

void SiloBoy::RemoveSpeedUpPartticle() { Destroy(speed_ps_); }

}  // namespace bm
