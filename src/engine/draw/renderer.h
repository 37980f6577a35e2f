#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace bm {

class Canvas;
struct Sprite;

/// Draws its object; an object has at most one. Drawn by `order`, then far to near, then in tree order.
class Renderer : public Component {
public:
    int order = 0;
    Color color = WHITE;
    bool enabled = true;

    virtual void Draw(Canvas& canvas, const Transform& placement) const = 0;
    /// Reads `order`, `color`, `alpha` and `visible`; what is not given stays as it is.
    void Configure(const Node& node) override;
};

class SpriteRenderer final : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool flip_x = false;
    bool flip_y = false;
    /// Stretches the picture to this size about the object's origin; a sprite with a border is nine-sliced.
    std::optional<Vec2> size;

    /// What the picture covers, in local units.
    Rect LocalBounds() const;
    void Draw(Canvas& canvas, const Transform& placement) const override;
    /// Reads the object's own element, possibly twice (a copied template, then its overrides).
    void Configure(const Node& node) override;
};

/// Lines of text, centred vertically on the object's origin.
class CustomText final : public Renderer {
public:
    enum class Align { LEFT, CENTER, RIGHT };
    /// The height of a capital letter, in ems.
    static constexpr float CAPITAL_HEIGHT = 0.7f;

    float size = 0.1f;
    float max_width = 0;  ///< Wider text shrinks to fit; 0 for no limit.
    Align align = Align::CENTER;
    std::optional<Color> outline;
    int font = 0;  ///< Whose Chinese characters to use: 0 Japanese, 1 simplified, 2 traditional.

    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }
    void SetNumber(long long number) { text_ = std::to_string(number); }
    void SetOrderInLayer(int order_in_layer) { order = order_in_layer; }

    void Draw(Canvas& canvas, const Transform& placement) const override;
    void Configure(const Node& node) override;

private:
    std::string text_;
};

/// Covers the screen except for a round hole, whose radius grows with the object's scale.
class Iris final : public Renderer {
public:
    float radius = 0.3f;

    void Draw(Canvas& canvas, const Transform& placement) const override;
    void Configure(const Node& node) override;
};

}  // namespace bm
