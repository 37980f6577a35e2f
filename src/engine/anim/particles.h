#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace bm {

/// Emits small sprites that move in the object's local space: a burst at the start, a steady rate after it.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float remaining_lifetime;  ///< Set to 0 to end the particle.
        float start_lifetime;
        float size;
        float angle;
        float spin;
        Color color;
        const Sprite* sprite;

        /// From 0 at birth to 1 at death.
        float Age() const { return 1 - remaining_lifetime / start_lifetime; }
    };
    /// Each particle draws its own value between the two.
    using Range = Vec2;

    /// The live particles, for game code to read and steer.
    std::vector<Particle> particles;
    int max_particles = 100;
    Range start_size{0.1f, 0.1f};

    /// Starts this system and those below it, or goes on after `Pause`.
    void Play();
    /// Emits no more; what is alive lives on.
    void Stop();
    void Pause();
    /// Starts this system afresh, runs it ahead and leaves it paused.
    void Simulate(float seconds);

    /// It is still emitting, or has live particles.
    bool IsPlaying() const {
        return state_ != State::PAUSED && (state_ == State::EMITTING || !particles.empty());
    }
    /// Stops exactly at the duration, unless the system loops.
    float time() const { return time_; }
    float duration() const { return duration_; }

    void Configure(const Node& node) override;
    void Awake() override;
    void Animate(float frame_time) override;
    void Draw(Canvas& canvas, const Transform& placement) const override;

private:
    enum class State { STOPPED, EMITTING, PAUSED };

    void Restart();
    void Step(float seconds);
    void Emit(int count);

    std::vector<const Sprite*> sprites_;
    std::vector<Color> colors_;
    Range life_, speed_, direction_, angle_, spin_;
    Vec2 area_;
    float duration_ = 1, delay_ = 0, rate_ = 0, gravity_ = 0, drag_ = 0, fade_ = 0, grow_ = 1;
    int burst_ = 0;
    bool loop_ = false;
    bool autoplay_ = false;

    State state_ = State::STOPPED;
    float time_ = 0;
    float owed_ = 0;  ///< The part of a particle that the rate has built up.
    bool burst_due_ = false;
};

}  // namespace bm
