/*
 * Plays a main sound, and one-shots over it, through the host's audio device, and keeps a voice
 * for each so that it can be stopped or asked after later.
 */
#include "engine/audio_source.h"

#include <fmt/core.h>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/assets/node.h"
#include "platform/host.h"

namespace bm {
namespace {
platform::Audio& Device() { return App::Host().audio(); }
}  // namespace

AudioSource::~AudioSource() {
    // A one-shot is left to ring out.
    if (voice_ != platform::Audio::NO_VOICE) Device().Stop(voice_);
}

void AudioSource::Play() {
    Device().Stop(voice_);
    voice_ = Device().Play(sound, volume_, loop);
}

void AudioSource::PlayOneShot(std::string_view one_shot) {
    // Only the newest one-shot is remembered, so `Stop` and `IsPlaying` do not reach an earlier
    // one.
    one_shot_ = Device().Play(one_shot, volume_, false);
}

void AudioSource::Stop() {
    Device().Stop(voice_);
    Device().Stop(one_shot_);
}

bool AudioSource::IsPlaying() const { return Device().IsPlaying(voice_) || Device().IsPlaying(one_shot_); }

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    Device().SetVolume(voice_, volume);
}

void AudioSource::Configure(const Node& node) {
    sound = node.String("sound", "");
    if (!sound.empty() && !CurrentAssets().HasSound(sound))
        node.Fail(fmt::format("no sound is called \"{}\"", sound));
    loop = node.Bool("loop", false);
    // The device is not told: this counts from the next sound played.
    volume_ = node.Float("volume", 1);
}

void SetMasterVolume(float volume) { Device().SetMasterVolume(volume); }

}  // namespace bm
