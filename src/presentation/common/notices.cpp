/*
 * Creates markers and notices from prefabs, under the game's root object or under a parent that
 * the caller names. The question mark is destroyed after its time, while the selector and the
 * reward card are handed back to the caller. Their positions are set right after creation, before
 * any motion or content is added.
 */
#include "presentation/common/notices.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/sequence.h"
#include "presentation/common/dialog.h"
#include "story/level_up_event.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm::Common {

int GetFontID() {
    switch (Data::Current().lang) {
        case Language::ZH_CN: return 1;
        case Language::ZH_TW: return 2;
        default: return 0;
    }
}

void CreateLevelUpEffect(int level, MainType type) {
    Instantiate("Prefab/levelup").Get<LevelUpEvent>().Run(level, type);
}

Animation& CreateNotice() {
    return Instantiate("Prefab/notice", Manager::instance->object()).Get<Animation>();
}

void CreateQuestion(Vec2 pos, float dulation) {
    Object& question = Instantiate("Prefab/question", Manager::instance->object());
    question.SetPosition(pos);
    After(question, dulation, [&question] { Destroy(question); });
}

Object& CreateSelector(Rect rect, Object& parent, Vec2 pos, int order_in_layer) {
    constexpr float SPREAD = 1.3f;
    constexpr float CLOSING_TIME = 0.2f;
    Object& selector = Instantiate("Prefab/selector", parent);
    selector.SetPosition(pos);
    Utils::SetOrderInLayer(selector, order_in_layer);

    // Y points up, so for the rect {{-0.1, -0.1}, {0.1, 0.02}} the corner top_L goes to (-0.1,
    // 0.02).
    const std::pair<std::string_view, Vec2> corners[]{{"top_L", {rect.min.x, rect.max.y}},
                                                      {"top_R", rect.max},
                                                      {"bottom_L", rect.min},
                                                      {"bottom_R", {rect.max.x, rect.min.y}}};
    Sequence closing(selector);
    for (const auto& [name, target] : corners) {
        Object& corner = selector.Child(name);
        // The corners spread from `pos`, not from the middle of the rect: a target of (0.1, 0.02)
        // starts at (0.13, 0.026).
        corner.SetPosition(target * SPREAD);
        // Inserting at 0 moves all four corners together; appending would close them one after
        // another.
        closing.Insert(0, MoveLocal(corner, target, CLOSING_TIME));
    }
    return selector;
}

SugorokuFarmPrompt CreateSugorokuFarmPrompt(int coin, int exp, Object& parent, Vec2 pos) {
    Object& root = Instantiate("Prefab/sugoroku_farm_prompt", parent);
    root.SetPosition(pos);
    // This has to follow SetPosition, which would overwrite any shift made here.
    KeepOnScreen(root);

    PartsController& farmer = root.Get<PartsController>("bg/character");
    farmer.Init(FARMER_STYLES[Index(Data::Current().main_type)]);
    farmer.Play(PartsController::eAnimType::_BINOCULARS_1_DOWN);

    const SugorokuFarmPrompt prompt{root, root.Child("bg/coin"), root.Child("bg/exp")};
    SetNumberLabel(*prompt.coin, std::to_string(coin));
    SetNumberLabel(*prompt.exp, std::to_string(exp));
    return prompt;
}

}  // namespace bm::Common
