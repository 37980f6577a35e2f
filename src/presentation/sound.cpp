/*
 * Plays music and effects on four audio sources shared by position: 0 loops the music, and 1 to 3
 * take one-shot effects in turn. `PlayGet` uses 1 and 2 and `PlayEat` uses 3 from that same
 * rotation, skipping the sound when they are busy. `Init` must run first, since it creates the
 * sources.
 */
#include "presentation/sound.h"

#include "core/data/data.h"
#include "engine/audio_source.h"
#include "engine/scene/object.h"

namespace bm {

void Sound::Init() {
    for (Ref<AudioSource>& source : audioSource) source = object().Add<AudioSource>();
    audioSource[BGM_INDEX]->loop = true;
}

void Sound::PlaySe(eSe type) {
    audioSource[index]->PlayOneShot(LowerName(type));
    // Goes 1, 2, 3 and back to 1, so effects do not reach the music at 0.
    if (++index == AUDIOSOURCE_MAX) index = PLAYONESHOT_START;
}

void Sound::GlassCutSe(FarmType farm) {
    if (farm == FarmType::NORMAL) PlaySe(eSe::GRASS_CUT);
    if (farm == FarmType::RESORT) PlaySe(eSe::SEEWEED_CUT);
}

void Sound::PlayGet() {
    if (!PlayIfIdle(GET_INDEX, eSe::GET)) PlayIfIdle(GET_INDEX + 1, eSe::GET);
}

void Sound::PlayEat() { PlayIfIdle(EAT_INDEX, eSe::EAT); }

bool Sound::PlayIfIdle(int source, eSe type) {
    AudioSource& player = *audioSource[source];
    if (player.IsPlaying()) return false;
    player.sound = LowerName(type);
    player.Play();
    return true;
}

void Sound::PlayBgm(eBgm type) {
    if (type == eBgm::FIELD && Data::farm_type == FarmType::RESORT) type = eBgm::FIELD_RESORT;
    // Also ends a fade still running, which would otherwise pull the new music down.
    if (faded) SetVolumeBgm(1);
    audioSource[BGM_INDEX]->sound = "bgm_" + LowerName(type);
    audioSource[BGM_INDEX]->Play();
}

void Sound::SetVolumeBgm(float volume) {
    sequence.Kill();
    faded = false;
    audioSource[BGM_INDEX]->SetVolume(volume);
}

void Sound::ToSmallBgm(float fin_volume, float dulation) {
    const Ref<AudioSource> music = audioSource[BGM_INDEX];
    const auto get = [music] { return music->volume(); };
    const auto set = [music](float volume) { music->SetVolume(volume); };
    sequence.Kill();
    // Stays set after the fade has ended, so the next `PlayBgm` still restores the volume.
    faded = true;
    sequence = Sequence(this).Append(TweenValue(music, get, set, fin_volume, dulation).Linear());
}

}  // namespace bm
