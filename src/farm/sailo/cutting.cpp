#include <algorithm>

#include "core/manager.h"
#include "core/price.h"
#include "farm/sailo.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr Ticks GROW_INTERVAL = SecondsToTicks(4);
constexpr int GRASS_PER_TUFT = 2;
/// What a worker takes from each of his areas when a pass is due.
constexpr int GRASS_CUT_NUM = 6;
constexpr int EXP_CHANCES = 5;

}  // namespace

void Sailo::SetGrass(int area) {
    for (const Grass& grass : sailo_data->areas.at(area).grasses) {
        open->SetUpTuft(grass);
        const Callback cut = [this, &grass] { Cut(grass); };
        TouchEvent& touch = open->Tuft(grass).Get<TouchEvent>();
        touch.ClickDown.Add(*open, cut);
        touch.ClickMove.Add(*open, cut);
    }
}

void Sailo::Cut(const Grass& grass) {
    if (sailo_data->grass_stock >= StockMax()) return open->ShowFull();
    Reap(grass);
}

/// A worker looks after one area for each of his stars.
void Sailo::StartAutoCut() {
    if (worker == WorkerType::NONE) return;
    const int stars = Data::Current().worker_data.LevelOf(worker);
    for (int area = 0; area < std::min(sailo_data->level, stars); ++area) {
        int cut = 0;
        for (const Grass& grass : sailo_data->areas.at(area).grasses) {
            if (cut < GRASS_CUT_NUM) cut += Reap(grass);
        }
    }
}

/// Returns what the stock gains: nothing if it is full or the tuft is cut already.
int Sailo::Reap(const Grass& grass) {
    const int gain = std::min(GRASS_PER_TUFT, StockMax() - sailo_data->grass_stock);
    if (gain <= 0 || grass.time != 0) return 0;
    sailo_data->GrassCut(grass.area, grass.id);
    sailo_data->AddGrassStock(gain);
    grow_list.push_back(&grass);
    if (open) {
        Manager::sound->GlassCutSe(Data::farm_type);
        OccurExp(grass);
        open->ShowCut(grass);
    }
    return gain;
}

void Sailo::OccurExp(const Grass& grass) {
    if (!Random::OneIn(EXP_CHANCES)) return;
    const int exp = Price::ExpSiloGrass();
    Effect::PayExp(exp, exp, open->Tuft(grass));
}

void Sailo::Growing() {
    const auto grown = std::erase_if(grow_list, [this](const Grass* grass) {
        // A negative age means that the clock was set back, and the wait could be any length.
        const Ticks age = Clock::Now() - grass->time;
        if (age >= 0 && age <= GROW_INTERVAL) return false;
        sailo_data->GrassGrow(grass->area, grass->id);
        if (open) open->ShowGrowing(*grass);
        return true;
    });
    if (open && grown > 0) Manager::sound->PlaySe(Sound::eSe::GRASS_GROW);
}

}  // namespace bm
