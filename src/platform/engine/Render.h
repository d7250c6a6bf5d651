#pragma once
// What draws: sprites, text labels, progress bars; and the UI button. Drawables are sorted far
// to near by world z (larger z first), then by sortingOrder, then by creation order.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"

namespace engine {

class RenderContext {
public:
    RenderContext(IRenderer& r, const Camera& cam) : renderer(r), camera(cam) {}
    IRenderer& renderer;
    const Camera& camera;
    // The screen corners of a rectangle of `size` world units around the object's pivot.
    ScreenQuad Quad(const Transform& t, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, Vec2 offset = {}) const;
    ScreenQuad WorldQuad(const Affine& m, Vec2 size, Vec2 pivot, Vec2 offset = {}) const;
};

class Drawable : public Component {
public:
    int sortingOrder = 0;
    virtual void Draw(RenderContext& ctx) = 0;
    virtual float Depth() const { return transform().Position().z; }
};

// A sprite at its natural size around its pivot. A flip swaps the UVs of that axis, so the
// renderer gets uv0 > uv1 there.
class SpriteRenderer : public Drawable {
public:
    SpriteRef sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Fields(FieldList& f) override {
        f("sprite", sprite);
        f("color", color);
        f("flipX", flipX);
        f("flipY", flipY);
        f("sortingOrder", sortingOrder);
    }
    void Draw(RenderContext& ctx) override;
};

enum class TextAlignment { Left, Center, Right };
}  // namespace engine
TIDY_ENUM_NAMES(engine::TextAlignment, "Left", "Center", "Right");
namespace engine {

// Text at the object's position, always upright; the line height follows the object's world
// scale on y.
class TextLabel : public Drawable {
public:
    std::string text;
    float fontSize = 0.1f;  // world units of line height
    Color color = Color::Black();
    TextAlignment alignment = TextAlignment::Center;

    void Fields(FieldList& f) override;
    void Draw(RenderContext& ctx) override;
};

// A bar that fills from the left: value of maxValue, centred on the object. Drawn with the
// sprites (tinted by the colours, the fill's picture cropped to the filled part) when given,
// otherwise as plain rectangles.
class ProgressBar : public Drawable {
public:
    float value = 0;
    float maxValue = 1;
    Vec2 size{1.0f, 0.1f};
    Color backColor{0.2f, 0.2f, 0.2f, 1};
    Color fillColor{0.3f, 0.8f, 0.3f, 1};
    SpriteRef backSprite;
    SpriteRef fillSprite;

    void Fields(FieldList& f) override;
    void Draw(RenderContext& ctx) override;
    float Fraction() const;
};

// A button: a press and release on the object's collision shape calls its listeners. The
// scene can name by-name messages to send (object path and method) as the listeners.
struct ButtonTarget {
    GameObject* target = nullptr;
    std::string method;
    void Fields(FieldList& f) {
        f("target", target);
        f("method", method);
    }
};

class Button : public Component {
public:
    bool interactable = true;
    std::vector<ButtonTarget> onClick;
    float pressedScale = 0.92f;

    void Fields(FieldList& f) override {
        f("interactable", interactable);
        f("onClick", onClick);
        f("pressedScale", pressedScale);
    }
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Click();  // as a press and release would

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;

private:
    bool PointerOverSelf() const;
    void Release();
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace engine
