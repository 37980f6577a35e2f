/*
 * Draws a five-part figure by swapping sprites on a timer. Configure binds the child renderers and
 * fills the lists that hair_no, face_no, tops_no and bottoms_no index. SetState picks the pose,
 * UpdateSprite counts time, and UpdateSpriteImmediate draws the current frame through SetSprite,
 * which also sets the parts' heights. Configure has to run before any drawing, because SetSprite
 * uses the bound renderers and looks up every list with a checked index.
 */
#include "world/figure/parts_character.h"

#include <cmath>

#include "engine/app.h"
#include "engine/assets/assets.h"
#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

// Indexed by ePARTS, so the order here must match that enum.
constexpr std::string_view PART_NAMES[] = {"hair", "face", "tops", "bottoms", "shadow"};

// The parts' heights by part, view and frame.
constexpr float tSTAY_POS_Y[5][3][2] = {{{}, {0.113f, 0.103f}, {0.103f, 0.093f}},
                                        {{}, {0.113f, 0.103f}, {0.103f, 0.093f}},
                                        {{}, {0.043f, 0.033f}, {0.043f, 0.033f}},
                                        {{}, {0.003f, 0.003f}, {0.003f, 0.003f}},
                                        {{}, {0.03f, 0.03f}, {0.02f, 0.02f}}};
// Empty braces are filled with zeros, so only the SIDE rows hold walking heights.
constexpr float tWALK_POS_Y[5][3][4] = {{{}, {0.113f, 0.103f, 0.113f, 0.103f}, {}},
                                        {{}, {0.113f, 0.103f, 0.113f, 0.103f}, {}},
                                        {{}, {0.043f, 0.033f, 0.043f, 0.033f}, {}},
                                        {{}, {0.003f, 0.003f, 0.003f, 0.003f}, {}},
                                        {{}, {0.03f, 0.03f, 0.03f, 0.03f}, {}}};

// Resolves the words of one attribute in order, so the first word becomes frame 0.
std::vector<const Sprite*> ReadFrames(const Node& node, std::string_view attribute, std::size_t count) {
    std::vector<const Sprite*> sprites;
    for (const auto name : node.Words(attribute))
        sprites.push_back(CurrentAssets().ResolveSprite(node, name));
    // Tops, bottoms and the height tables share one frame number, and GetFrameMax counts only the
    // tops. Lists of unequal length would break that.
    if (sprites.size() != count) node.Fail("a figure stays in 2 frames and walks in 4");
    return sprites;
}

}  // namespace

void PartsCharacter::Configure(const Node& node) {
    for (int part = 0; part < MAX; ++part) parts[part] = object().Get<SpriteRenderer>(PART_NAMES[part]);
    for (const Node& entry : node.children) {
        if (entry.name == "hair") {
            // Each element adds to both lists, so one hair_no or face_no fits either view.
            hair_side_sprite.push_back(ReadSprite(entry, "side"));
            hair_up_sprite.push_back(ReadSprite(entry, "up"));
        } else if (entry.name == "face") {
            face_side_sprite.push_back(ReadSprite(entry, "side"));
            face_up_sprite.push_back(ReadSprite(entry, "up"));
        } else if (entry.name == "shadow") {
            shadow_side_sprite = ReadSprite(entry, "sprite");
        } else if (entry.name == "clothes") {
            clothes_set.push_back(ReadClothes(entry));
        } else {
            entry.Fail("expected <hair>, <face>, <shadow> or <clothes>");
        }
    }
}

// A repeated view and state replaces the earlier frames. A combination that is not listed keeps
// empty lists, and drawing it makes SetSprite throw.
PartsCharacter::ClothesSet PartsCharacter::ReadClothes(const Node& outfit) {
    ClothesSet set;
    for (const Node& frames : outfit.children) {
        // The choices stand in the order of eDIR, and below of eSTATE, because Frames looks the
        // sets up by those values. Side and walk fill clothes[1][1].
        const int view = frames.Choice("view", {"down", "side", "up"});
        const int walks = frames.Choice("state", {"stay", "walk"});
        const std::size_t count = walks ? std::size(tWALK_POS_Y[0][0]) : std::size(tSTAY_POS_Y[0][0]);
        set.clothes[view][walks] = {ReadFrames(frames, "tops", count), ReadFrames(frames, "bottoms", count)};
    }
    return set;
}

const PartsCharacter::ClothesSet::Set& PartsCharacter::ClothesSet::Frames(eSTATE of_state, eDIR view) const {
    return clothes.at(static_cast<int>(view)).at(static_cast<int>(of_state));
}

void PartsCharacter::SetState(eSTATE new_state, eDIR new_dir, bool mirrored) {
    // Lets the owner repeat the same state every frame without restarting the motion.
    if (state == new_state && dir == new_dir && flipX == mirrored) return;
    state = new_state;
    dir = new_dir;
    flipX = mirrored;
    // The absolute value keeps the figure's size and stops a second mirroring from undoing the
    // first: a scale of -2 becomes 2 when not mirrored and stays -2 when mirrored.
    object().scale.x = std::abs(object().scale.x) * (flipX ? -1 : 1);
    // elapsed_time runs on, so the new pose appears when the present interval ends. After 0.2 s of
    // the 0.25 s, that is 0.05 s later.
    frame = 0;
}

void PartsCharacter::UpdateSprite() {
    elapsed_time += Clock::FrameTime();
    // One call advances one frame at most, however long the frame time was.
    if (elapsed_time >= LIMIT) UpdateSpriteImmediate();
}

// Draws first and advances afterwards, so between calls frame is the one to be drawn next. With 4
// frames it runs 0, 1, 2, 3 and back to 0.
void PartsCharacter::UpdateSpriteImmediate() {
    SetSprite(state, dir, frame);
    elapsed_time = 0;
    if (++frame >= GetFrameMax(state, dir)) frame = 0;
}

void PartsCharacter::SetSprite(eSTATE of_state, eDIR view, int at_frame) {
    const bool side = view == eDIR::SIDE;
    // Any view other than SIDE takes the "up" picture for hair and face; only the clothes tell all
    // three views apart.
    parts[HAIR]->sprite = (side ? hair_side_sprite : hair_up_sprite).at(hair_no);
    parts[FACE]->sprite = (side ? face_side_sprite : face_up_sprite).at(face_no);
    parts[TOPS]->sprite = clothes_set.at(tops_no).Frames(of_state, view).tops.at(at_frame);
    parts[BOTTOMS]->sprite = clothes_set.at(bottoms_no).Frames(of_state, view).bottoms.at(at_frame);
    parts[SHADOW]->sprite = shadow_side_sprite;
    SetPosition(view, at_frame);
}

int PartsCharacter::GetFrameMax(eSTATE of_state, eDIR view) const {
    return static_cast<int>(clothes_set.at(tops_no).Frames(of_state, view).tops.size());
}

void PartsCharacter::SetPosition(eDIR view, int at_frame) {
    for (int part = 0; part < MAX; ++part) {
        // Only y is written; x stays as the child object has it.
        parts[part]->object().position.y = GetPosY(static_cast<ePARTS>(part), view, at_frame);
    }
}

float PartsCharacter::GetPosY(ePARTS part, eDIR view, int at_frame) const {
    const int v = static_cast<int>(view);
    // Hair walking in side view has 0.113 at frame 0 and 0.103 at frame 1, which gives the bob.
    return state == eSTATE::WALK ? tWALK_POS_Y[part][v][at_frame] : tSTAY_POS_Y[part][v][at_frame];
}

void PartsCharacter::SetOrderInLayer(int base) {
    // Adding the same amount to each part keeps their order among themselves: with a base of 10,
    // orders 1 and 2 become 12 and 13.
    for (const Ref<SpriteRenderer>& part : parts) part->order += base + 1;
}

}  // namespace bm
