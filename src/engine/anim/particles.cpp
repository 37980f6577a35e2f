/*
 * Keeps a list of particles that it ages, moves, emits and draws in the object's local space.
 * Animate passes the frame time to Step, which first moves and removes what is alive and then,
 * only while emitting, works out how many particles are due for Emit. Restart resets the clock and
 * the burst but leaves living particles alone, so a system played again mixes old ones with new.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/draw/canvas.h"
#include "engine/scene/object.h"

namespace bm {
namespace {
float Within(ParticleSystem::Range range) { return Random::Range(range.x, range.y); }
}  // namespace

void ParticleSystem::Configure(const Node& node) {
    Renderer::Configure(node);
    for (const auto name : node.Words("sprites"))
        sprites_.push_back(CurrentAssets().ResolveSprite(node, name));
    for (const auto name : node.Words("colors")) colors_.push_back(node.ParseColour(name));
    if (sprites_.empty()) node.Fail("particles need sprites");
    if (colors_.empty()) colors_.push_back(WHITE);

    duration_ = node.Float("duration", duration_);
    loop_ = node.Bool("loop", loop_);
    autoplay_ = node.Bool("autoplay", autoplay_);
    delay_ = node.Float("delay", delay_);
    burst_ = node.Int("burst", burst_);
    rate_ = node.Float("rate", rate_);
    max_particles = node.Int("max", max_particles);
    area_ = node.Pair("area", {0, 0});
    gravity_ = node.Float("gravity", gravity_);
    drag_ = node.Float("drag", drag_);
    fade_ = node.Float("fade", fade_);
    grow_ = node.Float("grow", grow_);
    life_ = node.Pair("life", {1, 1});
    speed_ = node.Pair("speed", {0, 0});
    direction_ = node.Pair("direction", {0, 360});
    start_size = node.Pair("size", start_size);
    angle_ = node.Pair("angle", {0, 0});
    spin_ = node.Pair("spin", {0, 0});
    // Emission waits until the clock reaches the delay, and the clock stops at the duration, so a
    // longer delay would let nothing out.
    if (duration_ <= 0 || delay_ > duration_) node.Fail("the duration must be above 0 and cover the delay");
    // Age divides by the lifetime a particle started with.
    if (life_.x <= 0) node.Fail("particles need some life");
}

void ParticleSystem::Awake() {
    if (autoplay_) Restart();
}

void ParticleSystem::Play() {
    const auto play = [](ParticleSystem& system) {
        // Only a stopped system begins again; a paused one keeps its clock, its owed fraction and
        // its pending burst.
        if (system.state_ == State::STOPPED) system.Restart();
        system.state_ = State::EMITTING;
    };
    play(*this);
    object().ForEachDescendant([&](Object& below) {
        if (const auto system = below.TryGet<ParticleSystem>()) play(*system);
    });
}

void ParticleSystem::Stop() { state_ = State::STOPPED; }

void ParticleSystem::Pause() { state_ = State::PAUSED; }

void ParticleSystem::Simulate(float seconds) {
    constexpr float STEP = 1.0f / 60;
    particles.clear();
    Restart();
    // Short steps spread the births out. One long step would emit everything at its end, with all
    // particles at age 0. A run of 0.04 seconds takes two full steps and a shorter third.
    for (; seconds > 0; seconds -= STEP) Step(std::min(seconds, STEP));
    Pause();
}

void ParticleSystem::Restart() {
    state_ = State::EMITTING;
    time_ = owed_ = 0;
    burst_due_ = true;
    // Room for about as many as can be alive at once: a burst of 10, a rate of 20 and lives up to
    // 2 seconds give 51, capped by the maximum.
    particles.reserve(
        std::clamp(burst_ + static_cast<int>(rate_ * life_.y) + 1, 0, std::max(max_particles, 0)));
}

void ParticleSystem::Animate(float frame_time) {
    if (IsPlaying()) Step(frame_time);
}

void ParticleSystem::Step(float seconds) {
    const float slowing = std::exp(-drag_ * seconds);
    for (Particle& particle : particles) {
        particle.remaining_lifetime -= seconds;
        particle.velocity = (particle.velocity - Vec2{0, gravity_ * seconds}) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remaining_lifetime <= 0; });
    if (state_ != State::EMITTING) return;

    const float before = time_;
    time_ = std::min(time_ + seconds, duration_);
    if (time_ >= delay_) {
        // Only the part of the step beyond the delay counts. With a delay of 0.5 and a rate of 25,
        // going from 0.4 to 0.6 owes 2.5: two are emitted now and the half is carried over.
        owed_ += rate_ * (time_ - std::max(before, delay_));
        const auto steady = static_cast<int>(owed_);
        owed_ -= steady;
        // The burst comes once a round, with the first step that reaches the delay. Whatever
        // exceeds the maximum is dropped, not owed.
        Emit(steady + (std::exchange(burst_due_, false) ? burst_ : 0));
    }
    if (time_ < duration_) return;
    if (!loop_) return Stop();
    // Time beyond the duration is not carried into the next round, and the delay applies again.
    time_ = 0;
    burst_due_ = true;
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && std::ssize(particles) < max_particles; --count) {
        // The area is a full width and height, so a width of 4 places particles from -2 to 2 once
        // halved.
        const Vec2 place{Within({-area_.x, area_.x}), Within({-area_.y, area_.y})};
        const Vec2 heading = Transform::From({0, 0, 0}, {1, 1}, Within(direction_)).x_axis;
        const float life = Within(life_);
        // A braced list is evaluated left to right, which fixes the order of the random draws;
        // moving fields about would change what a run looks like.
        particles.push_back({place / 2.0f, heading * Within(speed_), life, life, Within(start_size),
                             Within(angle_), Within(spin_), Random::Pick(colors_), Random::Pick(sprites_)});
    }
}

void ParticleSystem::Draw(Canvas& canvas, const Transform& placement) const {
    for (const Particle& particle : particles) {
        const Vec2 natural = particle.sprite->bounds.Size();
        const float across = std::max(natural.x, natural.y);
        // Game code may have ended a particle since the last step.
        if (particle.remaining_lifetime <= 0 || across <= 0) continue;
        const float age = particle.Age();
        // The size is that of the sprite's longer side. A 2 by 1 sprite of size 0.5 that grows to
        // 3 has a scale of 0.5 at half its life, and so measures 1 by 0.5.
        const float scale = particle.size * Lerp(1.0f, grow_, age) / across;
        // The fade is the closing share of life: at 0.25, a particle of age 0.9 has an opacity of
        // 0.4.
        const float opacity = fade_ > 0 ? std::min((1 - age) / fade_, 1.0f) : 1;
        const Color& own = particle.color;
        canvas.DrawSprite(*particle.sprite,
                          placement * Transform::From({particle.position, 0}, {scale, scale}, particle.angle),
                          {own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a * opacity});
    }
}

}  // namespace bm
