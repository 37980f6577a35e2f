/*
 * Dresses a human figure whose limbs an animator moves. Init binds the renderers and looks up the
 * wardrobe, and must come first. Play stores the motion, draws its frame 0 and starts the clip;
 * the clip's FrameEvent then leads back to SetParts for each later frame. SetParts combines the
 * motion's frame table with the style and the item overrides held in parts, so a changed style
 * needs no redraw of its own.
 */
#include "world/figure/parts_controller.h"

#include "core/utils.h"
#include "engine/anim/animator.h"
#include "engine/draw/renderer.h"
#include "engine/pool.h"
#include "engine/scene/object.h"
#include "presentation/sprite_manager.h"

namespace bm {
namespace {

constexpr int GROUND_SHADOW_ORDER = 1;
// Pictures per hat and per hair style in the wardrobe's tables, and below per face.
constexpr int HEAD_VIEWS = 3;
constexpr int FACE_VIEWS = 2;

// clang-format off
constexpr std::array<std::array<int, 3>, 23> eye_color{{
    {137, 163, 91},  {42, 184, 177},  {145, 65, 36},   {0, 88, 137},    {166, 150, 128}, {75, 146, 166},
    {117, 72, 45},   {138, 125, 106}, {125, 125, 125}, {60, 69, 59},    {112, 102, 86},  {115, 150, 90},
    {163, 121, 50},  {120, 110, 95},  {124, 163, 159}, {133, 189, 128}, {92, 84, 75},    {144, 123, 87},
    {148, 113, 108}, {112, 130, 72},  {247, 172, 101}, {178, 145, 36},  {235, 171, 65},
}};
// clang-format on

/// A sprite table holds an empty entry, and then the `per_kind` pictures of each kind in turn.
template <class Sort, class Picture>
int Position(Sort kind, int per_kind, Picture picture) {
    // With 3 pictures per kind, kind index 2 and picture index 1 give 2 * 3 + 1 = 7. NONE gives
    // entry 0 whatever the kind.
    return picture == Picture::NONE ? 0 : Index(kind) * per_kind + Index(picture);
}

}  // namespace

using enum FigureSlot;

void PartsController::Init(const Style& style) {
    animator = object().Get<Animator>();
    for (const FigureSlot slot : All<FigureSlot>()) {
        parts.rens[slot] = object().Get<SpriteRenderer>(LowerName(slot));
        // Taken before any sorting order is applied, since SetSortingOrderAll adds to these
        // values. Reading them later would count an earlier order twice.
        parts.base_order[slot] = parts.rens[slot]->order;
    }
    parts.style = style;
    // Drops item overrides from an earlier use of the figure.
    parts.set_item = {};
    wardrobe_ = SpriteManager::GetWardrobe(style.character);
}

void PartsController::SetStyle(const Style& style) {
    // wardrobe_ was looked up for this role and is not looked up again here, so the role must not
    // change with the rest of the style.
    const HumanRole wardrobe = parts.style.character;
    parts.style = style;
    parts.style.character = wardrobe;
}

void PartsController::SetItem(FigureSlot slot, ePartsItem item) {
    // Takes ITEM1 to ITEM3 only: ITEM2 gives index 1, and any other slot makes at throw before the
    // sprite changes.
    parts.set_item.at(Index(slot) - Index(ITEM1)) = item;
    parts.rens[slot]->sprite = SpriteManager::GetCharacterItem(Index(item));
}

void PartsController::Play(eAnimType motion, float speed, float normalized_time) {
    // Must be set before SetParts, which picks the frame table by it.
    parts.anim = motion;
    SetParts(0);
    Utils::Play(*animator, Joined("human", LowerName(motion)), speed, normalized_time);
}

void PartsController::Stop() { Utils::Stop(*animator); }

bool PartsController::IsPlaying() const { return Utils::IsPlaying(*animator); }

void PartsController::SetSortingOrder(int order) {
    SetSortingOrderAll(order);
    // Comes after the general pass, which has just given the shadow an order relative to the
    // character.
    parts.rens[SHADOW]->order = GROUND_SHADOW_ORDER;
}

void PartsController::SetSortingOrderAll(int order) {
    for (const FigureSlot slot : All<FigureSlot>()) parts.rens[slot]->order = order + parts.base_order[slot];
}

void PartsController::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& renderer : parts.rens) renderer->color = color;
}

void PartsController::SetEye(eEye eye) {
    const auto [red, green, blue] = eye_color.at(Index(eye));
    parts.rens[EYE]->color = Color::Bytes(red, green, blue);
}

void PartsController::SetParts(int frame_no) {
    // A figure that was given a new motion while inactive still hears the old motion's clip, which may be
    // longer.
    const std::span frames = FramesOf(parts.anim);
    // The remainder keeps a late event within the table: frame 5 of a 4-frame motion draws frame
    // 1.
    const FigureFrame& frame = frames[frame_no % frames.size()];
    const Style& style = parts.style;

    parts.rens[HAT]->sprite = wardrobe_.hats->At(Position(style.hat, HEAD_VIEWS, frame.head.hat));
    parts.rens[HAIR]->sprite = wardrobe_.hair->At(Position(style.hair, HEAD_VIEWS, frame.head.hair));
    parts.rens[FACE]->sprite = wardrobe_.faces->At(Position(style.face, FACE_VIEWS, frame.head.face));
    // Repeated on every frame, so a tint from SetColor does not last on the eyes.
    SetEye(style.eye);

    // The pictures go to consecutive slots from BODY on, so the outfit must list its parts in the
    // order of FigureSlot.
    for (int slot = Index(BODY); const OutfitPart part : frame.outfit) {
        const int position = Position(style.cloth, Index(OutfitPart::MAX), part);
        parts.rens[slot++]->sprite = wardrobe_.clothes->At(position);
    }
    for (int i = 0; i < Parts::ITEM_MAX; ++i) {
        const ePartsItem held = parts.set_item[i];
        // An override wins over the motion's own item; NONE lets the motion decide.
        parts.rens[Index(ITEM1) + i]->sprite =
            wardrobe_.items->At(Index(held == ePartsItem::NONE ? frame.items[i] : held));
    }
}

void PartsController::OnAnimationEvent(std::string_view name, int value) {
    // The event's value is the frame number. Events with other names are ignored.
    if (name == "FrameEvent") FrameEvent(value);
}

}  // namespace bm
