/*
 * Builds each kind of question from a prefab and passes the player's answer to the caller's
 * callbacks. The functions that return a new prompt all go through `Create`, which retires the
 * prompt still open, wires both buttons and records the new one in `open`; they then dress the
 * result with their own sprites, texts and numbers. Offers pass through `CreateOffer`, which sets
 * `closes_itself`, so the click handlers destroy them after the callback, while plain prompts stay
 * until the caller removes them. A press only gives feedback; the answer comes with the release.
 */
#include "presentation/prompt.h"

#include <fmt/format.h>

#include "core/manager.h"
#include "core/text_data.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/sequence.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "presentation/common/dialog.h"
#include "presentation/common/notices.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm {
namespace {

constexpr Color DISABLED{1, 1, 1, 0.2f};
constexpr float POP_IN_TIME = 0.3f;
// The total in the worker prompt's count: with `value` 2 the label reads "2/5".
constexpr int VIEWS_PER_WORKER = 5;
constexpr int VIEWS_PER_DAY = 5;

CustomText& ShowCoins(Object& symbol, int coin) {
    symbol.Get<SpriteRenderer>().sprite = SpriteManager::GetPromptCoinType(Data::farm_type);
    return Common::SetNumberLabel(symbol, std::to_string(coin));
}

// Dresses `worker_0` to `worker_2`: the farmer's icon on each worker, the farm's food on its
// "grass" child. The group is switched on last, once the pictures are in place.
void SetSpeedUpSprites(Object& speed_up) {
    for (int i = 0; i < 3; ++i) {
        Object& worker = speed_up.Child(fmt::format("worker_{}", i));
        worker.Get<SpriteRenderer>().sprite = SpriteManager::GetPromptWorkerIcon(Data::Current().main_type);
        worker.Get<SpriteRenderer>("grass").sprite = SpriteManager::GetPromptFood(Data::farm_type);
    }
    speed_up.SetActive(true);
}

void SetDescriptionText(Object& prompt, TextData::Row row) {
    Common::ShowFontVariant(prompt, "bg/description/text").SetText(TextData::Get(row));
}

}  // namespace

Prompt& Prompt::Create(std::string_view asset_name, Object& parent, Vec2 pos, Callback call_ok,
                       Callback call_cancel) {
    // `open` is emptied before the cancel callback runs, so a prompt created inside that callback
    // does not find this one and cancel it again.
    if (const Ref<Prompt> last = std::exchange(open, nullptr)) {
        // An accepted prompt gets no cancel. This is the case when an OK callback itself opens the
        // next prompt: `accepted` is already set, so the player's yes is not followed by a no.
        if (!last->accepted) last->ClickCancel();
        Destroy(last);
    }

    Object& root = Instantiate(asset_name, parent);
    root.SetPosition(pos);
    Common::BringToFront(root);
    Common::KeepOnScreen(root);

    Prompt& prompt = root.Get<Prompt>();
    prompt.ok = prompt.Wire("bg/icon_ok", std::move(call_ok), &Prompt::ClickOK, &Prompt::ClickOKDown);
    prompt.cancel =
        prompt.Wire("bg/icon_cancel", std::move(call_cancel), &Prompt::ClickCancel, &Prompt::ClickCancelDown);
    open = prompt;
    return prompt;
}

// Binds one button: the press runs `down_call`, the release `up_call`, both on this prompt. The
// returned `Button` keeps the parts that the handlers and `DisableOK` use later, along with the
// caller's callback.
Prompt::Button Prompt::Wire(std::string_view path, Callback call, Handler up_call, Handler down_call) {
    Object& button = object().Child(path);
    TouchEvent& touch = button.Get<TouchEvent>();
    touch.ClickUp.Add(this, [this, up_call] { (this->*up_call)(); });
    touch.ClickDown.Add(this, [this, down_call] { (this->*down_call)(); });
    return {button.Get<SpriteRenderer>("contents/sprite"), button.Get<Animation>(), button.Get<Collider>(),
            std::move(call)};
}

void Prompt::ClickOKDown() {
    Manager::sound->ClickSound();
    ok.anim->Play();
}

void Prompt::ClickCancelDown() {
    Manager::sound->CancelSound();
    cancel.anim->Play();
}

void Prompt::ClickOK() {
    const Ref<Prompt> self = this;
    // This handler is public, so a disabled OK is refused here too, whoever makes the call.
    if (accepted || !ok.collider->enabled) return;
    // Set before the callback, which may open another prompt and so reach `Create` while this one
    // is still open.
    accepted = true;
    ok.call();
    if (closes_itself) Destroy(self);
}

// Runs on the player's release and also from `Create`, when a newer prompt pushes this one out.
void Prompt::ClickCancel() {
    const Ref<Prompt> self = this;
    cancel.call();
    if (closes_itself) Destroy(self);
}

void Prompt::SetOrderInLayer(int base_order_in_layer) {
    Utils::SetOrderInLayer(object(), base_order_in_layer);
}

void Prompt::DisableOK() {
    ok.collider->enabled = false;
    ok.sr->color = DISABLED;
}

Prompt& Prompt::CreateCoinPrompt(int coin, int need_coin, Object& parent, Vec2 pos, Callback call_ok,
                                 Callback call_cancel) {
    Prompt& prompt = Create("Prefab/buy_prompt", parent, pos, call_ok, call_cancel);
    CustomText& price = ShowCoins(prompt.object().Child("bg/sprite"), need_coin);
    // Exactly enough is enough: 100 coins for a price of 100 leave OK on, 99 turn it off and
    // recolour the price.
    if (coin < need_coin) {
        prompt.DisableOK();
        price.color = Common::TextDisableColor;
    }
    return prompt;
}

void Prompt::CreateAddFrame(Prompt& prompt) {
    Instantiate("Prefab/buy_prompt_add_frame", prompt.object().Child("bg"));
}

Prompt& Prompt::CreateTrashPrompt(const Sprite* sprite, Object& parent, Vec2 pos, Callback call_ok,
                                  Callback call_cancel) {
    Prompt& prompt = Create("Prefab/trash_prompt", parent, pos, call_ok, call_cancel);
    prompt.object().Get<SpriteRenderer>("bg/sprite").sprite = sprite;
    return prompt;
}

Prompt& Prompt::CreatePresentPrompt(FarmAnimalType animal, int coin, Object& parent, Vec2 pos,
                                    Callback call_ok, Callback call_cancel) {
    Prompt& prompt = Create("Prefab/present_prompt", parent, pos, call_ok, call_cancel);
    Object& bg = prompt.object().Child("bg");
    bg.Get<SpriteRenderer>().sprite = SpriteManager::GetPresentPromptBg(Data::farm_type);
    ShowCoins(bg.Child("sprite"), coin);

    Animator& figure = bg.Get<Animator>("animal");
    // The controller is chosen by the animal's lower-case name and is set before `Play`, since the
    // clip name is built from that same animal.
    figure.SetController("Animation/farmanimal/" + LowerName(animal));
    Utils::Play(figure, LowerName(animal) + "_album_1_down", 1, 1);
    return prompt;
}

Prompt& Prompt::CreateVideoWorkerPrompt(int value, Object& parent, Vec2 pos, Callback call_ok,
                                        Callback call_cancel) {
    Prompt& prompt = Create("Prefab/worker_ad_prompt", parent, pos, call_ok, call_cancel);
    prompt.type = eVersion::CN;
    Object& bg = prompt.object().Child("bg");
    Common::ShowFontVariant(bg, "text_remaining/text_remaining").SetText(TextData::Get(TextData::VIEW_COUNT));
    bg.Get<CustomText>("text_number").SetText(fmt::format("{}/{}", value, VIEWS_PER_WORKER));

    Manager& manager = *Manager::instance;
    // Decided once, at creation: OK needs a video that is ready and a `cn_ad_limit` below 5, so 4
    // still passes.
    if (!manager.IsVideoReady() || manager.data.worker_data.cn_ad_limit >= VIEWS_PER_DAY) prompt.DisableOK();
    // A load is asked for only in state NONE, so reopening the prompt does not request another
    // while one is under way.
    if (manager.load_video.state == VideoState::NONE) manager.LoadVideo();
    return prompt;
}

Prompt& Prompt::CreateOffer(std::string_view asset_name, Object& parent, Vec2 pos, Callback call_ok,
                            Callback call_cancel) {
    Prompt& prompt = Create(asset_name, parent, pos, call_ok, call_cancel);
    prompt.closes_itself = true;
    // The panel alone grows, so that the dimmer catches touches from the first frame.
    Object& bg = prompt.object().Child("bg");
    // `Create` has already fitted the prompt to the screen, before the panel shrinks to nothing
    // here; the tween then brings it to full scale in 0.3 seconds.
    bg.scale = {0, 0};
    Sequence(prompt).Append(Scale(bg, 1, POP_IN_TIME));
    return prompt;
}

Prompt& Prompt::createVideoBasePrompt(Reward reward, Object& parent, Vec2 pos, Callback call_ok,
                                      Callback call_cancel) {
    Prompt& prompt = CreateOffer("Prefab/present_video_prompt", parent, pos, call_ok, call_cancel);
    prompt.ShowReward(reward);
    return prompt;
}

Prompt& Prompt::CreateVideoPromptWithText(Vec2 pos, Callback call_ok, Callback call_cancel) {
    Prompt& prompt = CreateOffer("Prefab/present_prompt_with_text", Manager::instance->object(), pos, call_ok,
                                 call_cancel);
    prompt.object().name = "present_prompt_with_text";
    return prompt;
}

void Prompt::ShowReward(Reward reward) {
    constexpr float STILL_LENGTH = 0.25f;
    // The enum value picks the still, a quarter apart: COIN 0, EXP 0.25, SALE 0.5, CONSTRUCT 0.75,
    // SUGOROKU 1. Reordering `Reward` would therefore show the wrong pictures.
    Utils::Play(object().Get<Animator>(), "present_video", 0, STILL_LENGTH * static_cast<float>(reward));
}

Prompt& Prompt::CreateVideoCoinPrompt(int coin, Object& parent, Vec2 pos, Callback call_ok,
                                      Callback call_cancel) {
    Prompt& prompt = createVideoBasePrompt(Reward::COIN, parent, pos, call_ok, call_cancel);
    ShowCoins(prompt.object().Child("bg/area/sprite"), coin);
    return prompt;
}

Prompt& Prompt::CreateVideoExpPrompt(int exp, Object& parent, Vec2 pos, Callback call_ok,
                                     Callback call_cancel) {
    Prompt& prompt = createVideoBasePrompt(Reward::EXP, parent, pos, call_ok, call_cancel);
    Common::SetNumberLabel(prompt.object().Child("bg/area/sprite"), fmt::format("+{}", exp));
    return prompt;
}

Prompt& Prompt::CreateVideoConstructPrompt(Object& parent, Vec2 pos, Callback call_ok, Callback call_cancel) {
    return createVideoBasePrompt(Reward::CONSTRUCT, parent, pos, call_ok, call_cancel);
}

Prompt& Prompt::CreateVideoSugorokuPrompt(Object& parent, Vec2 pos, Callback call_ok, Callback call_cancel) {
    return createVideoBasePrompt(Reward::SUGOROKU, parent, pos, call_ok, call_cancel);
}

Prompt& Prompt::CreateVideoStorePrompt(Vec2 pos, Callback call_ok, Callback call_cancel) {
    Prompt& prompt = CreateVideoPromptWithText(pos, call_ok, call_cancel);
    prompt.ShowReward(Reward::SALE);
    for (const auto& coin : prompt.object().Child("bg/area/sale/coins").children())
        coin->Get<SpriteRenderer>().sprite = SpriteManager::GetPromptCoinType(Data::farm_type);
    SetDescriptionText(prompt.object(), TextData::SALE_VIDEO);
    return prompt;
}

Prompt& Prompt::CreateVideoSpeedUpPrompt(Vec2 pos, Callback call_ok, Callback call_cancel) {
    Prompt& prompt = CreateVideoPromptWithText(pos, call_ok, call_cancel);
    // This offer does not call `ShowReward`; it switches on its own group of workers instead.
    SetSpeedUpSprites(prompt.object().Child("bg/area/speed_up"));
    SetDescriptionText(prompt.object(), TextData::BOOST_VIDEO);
    return prompt;
}

}  // namespace bm
