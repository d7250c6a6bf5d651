/*
 * Turns drawable components into renderer calls, with corners and positions carried from object
 * space through the world and the camera to pixels. The button draws nothing and reacts to pointer
 * callbacks: a press shrinks the object, and a release restores it and then clicks if the
 * pointer's ray still hits that object. Static registrars make the component types here available
 * by name.
 */
#include "platform/engine/Render.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"

namespace engine {

TIDY_COMPONENT(SpriteRenderer);
TIDY_COMPONENT(TextLabel);
TIDY_COMPONENT(ProgressBar);
TIDY_COMPONENT(Button);

// ---- RenderContext ----

namespace {
// The camera gives pixels from the bottom left; backends take them from the top left.
Vec2 ToBackend(const Camera& cam, Vec3 world) {
    Vec2 s = cam.WorldToScreenPoint(world);
    // On a screen 600 pixels high, a point 100 above the bottom becomes y = 500.
    return {s.x, static_cast<float>(cam.engine().ScreenHeight()) - s.y};
}

TextAlign ToTextAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left: return TextAlign::Left;
        case TextAlignment::Right: return TextAlign::Right;
        default: return TextAlign::Center;
    }
}
}  // namespace

ScreenQuad RenderContext::Quad(const Transform& t, Vec2 size, Vec2 pivot, Vec2 offset) const {
    return WorldQuad(t.LocalToWorld(), size, pivot, offset);
}

ScreenQuad RenderContext::WorldQuad(const Affine& m, Vec2 size, Vec2 pivot, Vec2 offset) const {
    // Size {2, 1} with pivot {0.5, 0.5} and no offset spans -1 to 1 across and -0.5 to 0.5 up. The
    // corners then go clockwise from the top left.
    float left = offset.x - pivot.x * size.x;
    float bottom = offset.y - pivot.y * size.y;
    float right = left + size.x, top = bottom + size.y;
    const Vec3 local[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
    ScreenQuad q;
    for (int i = 0; i < 4; ++i) q.p[i] = ToBackend(camera, m.Point(local[i]));
    return q;
}

// ---- SpriteRenderer ----

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    ctx.renderer.DrawSprite(*sprite, ctx.Quad(transform(), sprite->size, sprite->pivot), color, uv0, uv1);
}

// ---- TextLabel ----

void TextLabel::Fields(FieldList& f) {
    f("text", text);
    f("fontSize", fontSize, Limits{0, 10});
    f("color", color);
    f("alignment", alignment);
    f("sortingOrder", sortingOrder);
}

void TextLabel::Draw(RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    // A mirrored object has a negative y scale; the absolute value keeps its text at a positive
    // height.
    float height = fontSize * std::fabs(transform().LossyScale().y) * ctx.camera.PixelsPerUnit();
    if (height <= 0) return;
    ctx.renderer.DrawText(text, height, ToBackend(ctx.camera, transform().Position()), color, ToTextAlign(alignment));
}

// ---- ProgressBar ----

void ProgressBar::Fields(FieldList& f) {
    f("value", value);
    f("maxValue", maxValue);
    f("size", size);
    f("backColor", backColor);
    f("fillColor", fillColor);
    f("backSprite", backSprite);
    f("fillSprite", fillSprite);
    f("sortingOrder", sortingOrder);
}

float ProgressBar::Fraction() const {
    // Negated so that a NaN maximum also gives 0, as zero and negative ones do.
    if (!(maxValue > 0)) return 0;
    float f = value / maxValue;
    return std::isnan(f) ? 0.0f : Clamp01(f);
}

void ProgressBar::Draw(RenderContext& ctx) {
    ScreenQuad back = ctx.Quad(transform(), size);
    if (backSprite) ctx.renderer.DrawSprite(*backSprite, back, backColor);
    else ctx.renderer.DrawQuad(back, backColor);

    float f = Fraction();
    if (f <= 0) return;
    // Pivot on the left edge, moved to the bar's left edge, so the fill grows rightwards.
    ScreenQuad fill = ctx.Quad(transform(), {size.x * f, size.y}, {0, 0.5f}, {-size.x * 0.5f, 0});
    // At value 3 of 4, f is 0.75: the rectangle is three quarters of the bar's width and shows the
    // left three quarters of the picture, unsqueezed.
    if (fillSprite) ctx.renderer.DrawSprite(*fillSprite, fill, fillColor, {0, 0}, {f, 1});
    else ctx.renderer.DrawQuad(fill, fillColor);
}

// ---- Button ----

void Button::Click() {
    // A listener may change the list (a menu that rebuilds itself): call the ones present now.
    std::vector<std::function<void()>> now = listeners_;
    for (auto& l : now) l();
    // Added listeners have run by now; the scene's targets follow in list order. An incomplete
    // entry is skipped with a warning and the rest still run.
    for (std::size_t i = 0; i < onClick.size(); ++i) {
        const ButtonTarget& t = onClick[i];
        if (!t.target || t.method.empty()) {
            Log::Warning("Button " + gameObject().Path() + ": onClick[" + std::to_string(i) + "] has no " +
                         (t.target ? "method" : "target"));
            continue;
        }
        t.target->SendMessage(t.method);
    }
}

void Button::OnPointerDown() {
    // A second press before the release would save the shrunken scale as the rest scale, and the
    // button would stay small.
    if (!interactable || pressed_) return;
    pressed_ = true;
    restScale_ = transform().localScale;
    transform().localScale = restScale_ * pressedScale;
}

void Button::OnPointerUp() {
    if (!pressed_) return;
    Release();
    // The scale is back first, so the shape tested is the one the player sees at rest.
    if (interactable && PointerOverSelf()) Click();
}

void Button::OnDisable() {
    // A button disabled while held would otherwise keep its pressed scale. No click follows.
    if (pressed_) Release();
}

void Button::Release() {
    pressed_ = false;
    transform().localScale = restScale_;
}

bool Button::PointerOverSelf() const {
    Camera* cam = Camera::Main();
    if (!cam) return false;
    RaycastHit hit;
    return Physics::Raycast(cam->ScreenPointToRay(Pointer::Position()), hit) && hit.object == &gameObject();
}

}  // namespace engine
