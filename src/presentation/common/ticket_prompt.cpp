/*
 * Runs the prompt that spends a silo or sale ticket. Open builds it, Fill writes its texts, and
 * SetOkButton sets the use button by what ButtonState finds. A tap on that button goes to
 * DecItems, which checks the state again, takes a ticket, saves and runs the caller's action. Both
 * kinds share `instance`, so one prompt is open at a time, and OnRemove closes it for use and
 * cancel alike.
 */
#include "presentation/common/ticket_prompt.h"

#include "business/store_manager.h"
#include "core/manager.h"
#include "core/text_data.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "farm/sailo.h"
#include "presentation/common/dialog.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "presentation/touch/touch_event.h"

namespace bm::Common {
namespace {

struct Wording {
    TextData::Row title, description, use, no_stock;
};

// The entries must follow the order of TicketType, since WORDING[type] picks them by kind;
// swapped, a silo ticket would show the sale texts.
constexpr KindArray<TicketType, Wording> WORDING{{
    Wording{TextData::BOOST_TITLE, TextData::BOOST_DESCRIPTION, TextData::BOOST_USE,
            TextData::BOOST_NO_STOCK},
    Wording{TextData::SALE_TITLE, TextData::SALE_DESCRIPTION, TextData::SALE_USE, TextData::SALE_NO_STOCK},
}};

constexpr float DIMMED = 0.4f;

int Stock(TicketType type) {
    return type == TicketType::Sale ? Data::Current().sale_ticket : Data::Current().silo_item;
}

std::string GetTickeNumberStr(TicketType type) {
    return std::to_string(Stock(type)) + TextData::Get(TextData::OWNED_UNIT);
}

TouchEvent& Button(Object& button) {
    TouchEvent& touch = button.Get<TouchEvent>();
    touch.ClickDown.Add(button, [&button] { button.Get<Animation>().Play(); });
    return touch;
}

}  // namespace

TicketPrompt& TicketPrompt::Open(eType type, Callback use) {
    // An open prompt is returned as it stands and the new arguments are dropped: asking for Sale
    // while Silo is open gives the silo prompt.
    if (instance) return *instance;
    Object& root = Utils::Load("Prefab/ticket_prompt", Manager::instance->object());
    root.name = "ticket_prompt";
    BringToFront(root);

    TicketPrompt& prompt = root.Add<TicketPrompt>();
    // The type must be set before Fill and SetOkButton, which choose the texts, the icon and the
    // button's state by it.
    prompt.type = type;
    prompt.use = std::move(use);
    prompt.Fill();
    prompt.SetOkButton();

    TouchEvent& use_button = Button(root.Child("bg/use_button"));
    use_button.ClickDown.Add(prompt, [] { Manager::sound->ClickSound(); });
    use_button.ClickUp.Add(prompt, [&prompt] { prompt.DecItems(); });
    Button(root.Child("bg/cancel_button")).ClickUp.Add(prompt, &OnRemove);
    instance = prompt;
    return prompt;
}

void TicketPrompt::OnRemove() { Destroy(instance); }

void TicketPrompt::Fill() {
    Object& bg = object().Child("bg");
    ShowFontVariant(bg, "title/title").SetText(TextData::Get(WORDING[type].title));
    ShowFontVariant(bg, "description/description").SetText(TextData::Get(WORDING[type].description));
    bg.Get<CustomText>("ticket_number").SetText(GetTickeNumberStr(type));
    bg.Get<CustomText>("title_owned").SetText(TextData::Get(TextData::OWNED_LABEL));
    bg.Get<SpriteRenderer>("icon").sprite = SpriteManager::GetTicketPromptIcon(type);
}

TicketPrompt::eButton TicketPrompt::ButtonState() const {
    // This is checked before the stock, so a running speed-up with 0 tickets left reads as in use,
    // not as out of stock.
    if (type == eType::Silo && Data::Current().sailo_data.speed_up) return eButton::IN_USE;
    return Stock(type) < 1 ? eButton::NO_STOCK : eButton::OK;
}

void TicketPrompt::SetOkButton() {
    const eButton state = ButtonState();
    ButtonSetting(state == eButton::OK);
    ButtonTextSetting(state);
}

void TicketPrompt::ButtonSetting(bool on) {
    object().Get<TouchEvent>("bg/use_button").SetEnabled(on);
    object().Get<SpriteRenderer>("bg/use_button/sprite").color.a = on ? 1 : DIMMED;
}

void TicketPrompt::ButtonTextSetting(eButton state) {
    CustomText& caption = ShowFontVariant(object(), "bg/use_button/text/text");
    if (state == eButton::OK) return caption.SetText(TextData::Get(WORDING[type].use));
    // ButtonState gives IN_USE for the silo alone, so that caption needs no entry for each kind.
    caption.SetText(
        TextData::Get(state == eButton::IN_USE ? TextData::BOOST_IN_USE : WORDING[type].no_stock));
    caption.color.a = DIMMED;
}

void TicketPrompt::DecItems() {
    // A video may have started a speed-up since the prompt opened.
    if (ButtonState() == eButton::OK) {
        // The ticket is taken and the data saved before the action runs, so the save already lacks
        // the ticket when the effect begins.
        Data::Current().DecItemsValue(type, 1);
        Data::Current().Save();
        use();
    }
    // The prompt closes even if no ticket was spent. This stays last, as it destroys the object
    // whose `type` and `use` are read above.
    OnRemove();
}

TicketPrompt& CreateTicketPromptSilo(Sailo& silo) {
    // Owned ties the callback to the silo, which the lambda holds only by reference.
    return TicketPrompt::Open(TicketType::Silo, Owned(silo, [&silo] { silo.SetSiloSpeedUp(); }));
}

TicketPrompt& CreateTicketPromptSale(StoreManager& sm) {
    return TicketPrompt::Open(TicketType::Sale, Owned(sm, [&sm] { sm.SetRushCustomer(); }));
}

}  // namespace bm::Common
