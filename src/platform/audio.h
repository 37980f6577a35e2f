#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bm::platform {

/// Plays the baked sounds, named by the stem of their file.
class Audio {
public:
    /// One playing sound. It is never reused, so a finished voice can be asked about safely.
    using Voice = std::uint64_t;
    static constexpr Voice NO_VOICE = 0;

    /// Music is streamed; everything else is held in memory.
    static bool IsMusic(std::string_view sound) { return sound.starts_with("bgm_"); }
    static std::string FileName(std::string_view sound) {
        return std::string(sound) + (IsMusic(sound) ? ".ogg" : ".wav");
    }

    virtual ~Audio() = default;
    virtual Voice Play(std::string_view sound, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace bm::platform
