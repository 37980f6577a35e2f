#pragma once

#include <array>
#include <string_view>

#include "core/data/sailo_data.h"
#include "engine/callback.h"
#include "engine/math.h"

namespace bm {

class Animation;
class Object;

/// What one opening of the silo shows. It owns the listeners of the interior, which so end when it closes.
class SailoOpen final : public Entity {
public:
    using Grass = SailoData::Area::Grass;

    static constexpr std::string_view SAILO_EMERGENCY = "sailo_emergency";
    static constexpr std::string_view SAILO_SPOUT_OUT = "sailo_spout_out";
    static constexpr std::string_view ANIMALS_STAY = "silo_animals_stay";
    static constexpr std::string_view ANIMALS_EAT = "silo_animals_eat";
    static constexpr std::string_view ANIMALS_SHOCK = "silo_animals_shock";
    static constexpr std::string_view ANIMALS_FULL_STAY = "silo_animals_full_stay";
    static constexpr std::string_view ANIMALS_FULL_EAT = "silo_animals_full_eat";
    /// The order of the dimmer, above which everything inside is drawn.
    static constexpr int ORDER = 20000;
    /// Where either video box lands.
    static constexpr Vec3 BOX_POS{-0.32f, 2.88f, -30};

    /// Unfolds the interior, with `level` areas open and the rest fallow.
    SailoOpen(Object& silo, int level);
    /// Folds it up; it takes no more touches, and destroys itself.
    void Close();

    Object& root() const { return *root_; }
    Object& AreaRoot(int area) const;
    Object& Tuft(const Grass& grass) const;
    Animation& icon() const { return *icon_; }
    /// Of the fence before an area.
    int FrontOrder(int area) const;

    void SetProgress(int stock, int max);
    void ShowFull();

    void HideAnimals();
    void PlayAnimals(std::string_view state, float speed);
    /// Runs once, when the animals' motion next reaches its end.
    void SetMiniAnimationCB(Callback call);

    void RevealArea(int area);
    void SetUpTuft(const Grass& grass);
    void ShowGrowing(const Grass& grass);
    /// The tuft is pulled up and flies into the silo.
    void ShowCut(const Grass& grass);

private:
    void SetStockText(int stock, int max);

    Ref<Object> root_;
    Ref<Animation> icon_;
    Ref<Object> animals_;
    std::array<Ref<Object>, SailoData::LEVEL_MAX> fields_;
    int prev_stock_ = -1;
    int prev_max_ = -1;
};

}  // namespace bm
