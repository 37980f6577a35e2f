#pragma once

#include <array>

#include "core/kinds/game.h"
#include "core/kinds/sounds.h"
#include "engine/anim/sequence.h"
#include "engine/scene/component.h"

namespace bm {

class AudioSource;

/// The music and the sound effects; reached as `Manager::sound`.
class Sound final : public Component {
public:
    using eSe = SoundEffect;
    using eBgm = Music;

    void Init();

    /// On top of whatever is playing.
    void PlaySe(eSe type);
    void ClickSound() { PlaySe(eSe::CLICK); }
    void CancelSound() { PlaySe(eSe::CANCEL); }
    /// Grass or seaweed, as the farm has it.
    void GlassCutSe(FarmType farm);
    /// The harvest sound, at most two at a time.
    void PlayGet();
    /// The feeding sound, one at a time.
    void PlayEat();

    /// From its start. FIELD is the current farm's own music. After a fade, the volume is full again.
    void PlayBgm(eBgm type);
    /// Stops a fade.
    void SetVolumeBgm(float volume);
    /// Fades the music to a volume over so many seconds.
    void ToSmallBgm(float fin_volume, float dulation);

private:
    static constexpr int AUDIOSOURCE_MAX = 4;
    static constexpr int BGM_INDEX = 0;
    static constexpr int PLAYONESHOT_START = 1;
    static constexpr int GET_INDEX = 1;
    static constexpr int EAT_INDEX = 3;

    bool PlayIfIdle(int source, eSe type);

    std::array<Ref<AudioSource>, AUDIOSOURCE_MAX> audioSource;
    int index = PLAYONESHOT_START;
    Sequence sequence;
    bool faded = false;
};

}  // namespace bm
