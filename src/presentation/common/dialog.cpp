/*
 * Places and labels dialogs: brings them in front, shifts them into the camera's view, and fills
 * in their texts.
 */
#include "presentation/common/dialog.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/draw/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "presentation/common/notices.h"

namespace bm::Common {

void BringToFront(Object& dialog) {
    // Depths add up, so a box inside an interior can be well past -50.
    constexpr float DIALOG_DEPTH = -200;
    dialog.SetWorldDepth(DIALOG_DEPTH);
    dialog.escapes_masks = true;
}

void KeepOnScreen(Object& dialog) {
    constexpr float MARGIN = 0.02f;
    const Object& bg = dialog.Child("bg");
    const Transform placement = dialog.WorldTransform();
    // A flat placement gives the panel no area to fit, so the dialog stays where it is.
    if (placement.IsFlat()) return;
    const Rect panel = placement.Apply(Rect::Around(bg.position, *bg.Get<SpriteRenderer>().size));
    const Rect view = MainCamera().View();
    // The first term pushes right or up, the second left or down. With a view from -1 and a panel
    // from -1.1, x moves by 0.12, which leaves the margin of 0.02.
    const Vec2 shift =
        glm::max(view.min + MARGIN - panel.min, 0.0f) + glm::min(view.max - MARGIN - panel.max, 0.0f);
    if (shift != Vec2{0, 0}) dialog.SetWorldPosition(placement.origin + shift);
}

CustomText& SetNumberLabel(Object& symbol, std::string_view number) {
    constexpr float HALF_A_DIGIT = 0.03f;
    // One digit moves nothing and "250" moves the symbol left by 0.06. The shift starts from the
    // present position, so a second call adds to it.
    symbol.position.x -= HALF_A_DIGIT * static_cast<float>(number.size() - 1);
    CustomText& text = symbol.Get<CustomText>("text");
    text.SetText(number);
    return text;
}

CustomText& ShowFontVariant(Object& dialog, std::string_view stem) {
    Object& variant = dialog.Child(fmt::format("{}_{}", stem, GetFontID()));
    // The other variants are not switched off here, so they must be inactive already.
    variant.SetActive(true);
    return variant.Get<CustomText>();
}

}  // namespace bm::Common
