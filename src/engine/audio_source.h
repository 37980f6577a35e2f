#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/audio.h"

namespace bm {

/// Plays sounds, named by the stem of their baked file. Its own sound stops when its object goes.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    std::string sound;
    bool loop = false;

    /// Plays `sound` from its start, in place of what this source was playing.
    void Play();
    /// Plays a sound on top of whatever is playing.
    void PlayOneShot(std::string_view one_shot);
    void Stop();
    /// Its own sound or its last one-shot can still be heard.
    bool IsPlaying() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);

    void Configure(const Node& node) override;

private:
    float volume_ = 1;
    platform::Audio::Voice voice_ = platform::Audio::NO_VOICE;
    platform::Audio::Voice one_shot_ = platform::Audio::NO_VOICE;
};

void SetMasterVolume(float volume);

}  // namespace bm
