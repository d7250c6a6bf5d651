/*
 * Walks the engine's live objects each frame and shows them as an ImGui tree whose widgets write
 * edits straight back. Draw first gathers the addresses of everything alive, then descends from
 * root objects to components to fields. Value picks a widget by field kind and recurses through
 * lists and structs. References and sequence owners are looked up in the live set before they are
 * followed, so that set must be fresh before any row is drawn.
 */
#include "platform/sdl/Inspector.h"

#include <imgui.h>

#include <string>

#include "platform/engine/Engine.h"

namespace sdlback {

using engine::FieldKind;

namespace {
void ShowText(const char* name, const std::string& value) { ImGui::Text("%s: %s", name, value.c_str()); }

std::string ComponentLabel(const engine::Component& c) {
    return std::string(c.TypeName()) + " (" + c.gameObject().Path() + ")";
}
}  // namespace

// Rebuilt from nothing on every Draw, because an address kept from an earlier frame may belong to
// something since destroyed. Transforms are listed apart from their objects because fields can
// point at them directly.
void Inspector::CollectLive() {
    live_.clear();
    for (const auto& o : engine_.Objects()) {
        live_.insert(o.get());
        live_.insert(&o->transform);
        for (const auto& c : o->Components()) live_.insert(c.get());
    }
}

// Needs an open ImGui frame. The position and size are only defaults for the window's first
// appearance; after that the user's own placement holds.
void Inspector::Draw(float screenWidth, float screenHeight, float rect[4]) {
    CollectLive();
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(screenWidth * 0.4f, screenHeight * 0.8f), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector (F1)")) {
        // Values take what the labels leave, so long field names stay readable.
        ImGui::PushItemWidth(-ImGui::GetFontSize() * 10);
        ImGui::Checkbox("expand all", &expandAll);
        if (ImGui::CollapsingHeader("Objects", ImGuiTreeNodeFlags_DefaultOpen))
            for (engine::GameObject* root : engine_.Roots()) ObjectNode(*root);
        if (ImGui::CollapsingHeader("Running sequences", ImGuiTreeNodeFlags_DefaultOpen)) Sequences();
        ImGui::PopItemWidth();
    }
    // Read before End, while this is still the current window. A collapsed window skips the rows
    // but still needs its End and still reports a rectangle.
    ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::End();
    rect[0] = pos.x;
    rect[1] = pos.y;
    rect[2] = size.x;
    rect[3] = size.y;
}

// Opens a tree node and returns whether its rows should be drawn; on true the caller must call
// TreePop. The id is separate from the label, so a node stays open when its text changes, as when
// a list grows. While expandAll is set the node is reopened every frame and cannot be closed by
// hand.
bool Inspector::Node(const char* id, const std::string& label) {
    if (expandAll) ImGui::SetNextItemOpen(true);
    return ImGui::TreeNode(id, "%s", label.c_str());
}

// Draws one object, then its transform, components and children, recursing down the hierarchy. The
// address serves as the ImGui id, so objects with equal names do not share open state or
// checkboxes.
void Inspector::ObjectNode(engine::GameObject& o) {
    ImGui::PushID(&o);
    bool active = o.ActiveSelf();
    if (ImGui::Checkbox("##active", &active)) o.SetActive(active);
    ImGui::SameLine();
    std::string label = o.name + (o.tag.empty() ? "" : "  [" + o.tag + "]");
    // Greys the label when the object or a parent is inactive. The same test guards the pop below,
    // so nothing between the two may change activation, or the style stack goes out of balance.
    if (!o.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    bool open = Node("##node", label);
    if (!o.ActiveInHierarchy()) ImGui::PopStyleColor();
    if (open) {
        TransformRows(o.transform);
        for (const auto& c : o.Components()) ComponentNode(*c);
        for (engine::GameObject* child : o.Children()) ObjectNode(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

// Each row edits a copy and writes back only when the widget reports a change. Merely showing the
// rotation therefore never rewrites it from its Euler angles.
void Inspector::TransformRows(engine::Transform& t) {
    float p[3] = {t.localPosition.x, t.localPosition.y, t.localPosition.z};
    if (ImGui::DragFloat3("position", p, 0.01f)) t.localPosition = {p[0], p[1], p[2]};
    engine::Vec3 e = t.LocalEulerAngles();
    float r[3] = {e.x, e.y, e.z};
    if (ImGui::DragFloat3("rotation", r, 0.5f)) t.SetLocalEulerAngles({r[0], r[1], r[2]});
    float s[3] = {t.localScale.x, t.localScale.y, t.localScale.z};
    if (ImGui::DragFloat3("scale", s, 0.01f)) t.localScale = {s[0], s[1], s[2]};
}

void Inspector::ComponentNode(engine::Component& c) {
    ImGui::PushID(&c);
    bool enabled = c.enabled();
    // The checkbox works on a copy and the change goes through SetEnabled, as the object's flag
    // goes through SetActive.
    if (ImGui::Checkbox("##enabled", &enabled)) c.SetEnabled(enabled);
    ImGui::SameLine();
    std::string type(c.TypeName());
    if (Node("##component", type)) {
        engine::FieldList fields = engine::FieldsOf(c);
        FieldRows(fields);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void Inspector::FieldRows(engine::FieldList& fields) {
    for (const engine::Field& f : fields.Fields()) {
        std::string name(f.name);
        // The field's address keeps equally named fields apart. It has to stay the same from frame
        // to frame for a drag or an open node to continue.
        ImGui::PushID(f.ptr);
        Value(name.c_str(), *f.type, f.ptr);
        ImGui::PopID();
    }
}

// Draws one value by its kind. The pointer must address exactly the type that the kind names,
// because every case casts without checking. Numbers and flags are edited in place, vectors and
// colours through an array written back on change; strings, curves, sprites and clips are only
// shown.
void Inspector::Value(const char* name, const engine::FieldType& type, void* ptr) {
    switch (type.kind) {
        case FieldKind::Bool: ImGui::Checkbox(name, static_cast<bool*>(ptr)); break;
        case FieldKind::Int: ImGui::DragInt(name, static_cast<int*>(ptr)); break;
        case FieldKind::Float: ImGui::DragFloat(name, static_cast<float*>(ptr), 0.01f); break;
        case FieldKind::String: ShowText(name, "\"" + *static_cast<std::string*>(ptr) + "\""); break;
        case FieldKind::Vec2: {
            auto& v = *static_cast<engine::Vec2*>(ptr);
            float a[2] = {v.x, v.y};
            if (ImGui::DragFloat2(name, a, 0.01f)) v = {a[0], a[1]};
            break;
        }
        case FieldKind::Vec3: {
            auto& v = *static_cast<engine::Vec3*>(ptr);
            float a[3] = {v.x, v.y, v.z};
            if (ImGui::DragFloat3(name, a, 0.01f)) v = {a[0], a[1], a[2]};
            break;
        }
        case FieldKind::Color: {
            auto& c = *static_cast<engine::Color*>(ptr);
            float a[4] = {c.r, c.g, c.b, c.a};
            if (ImGui::ColorEdit4(name, a)) c = {a[0], a[1], a[2], a[3]};
            break;
        }
        case FieldKind::Curve:
            ShowText(name, "curve, " + std::to_string(static_cast<engine::MotionCurve*>(ptr)->Length()) + " keys");
            break;
        case FieldKind::Sprite: {
            const auto& s = *static_cast<engine::SpriteRef*>(ptr);
            ShowText(name, s ? s->path : "none");
            break;
        }
        case FieldKind::Clip: {
            const auto& c = *static_cast<engine::ClipRef*>(ptr);
            ShowText(name, c ? c->path + " (" + std::to_string(c->length) + " s)" : "none");
            break;
        }
        case FieldKind::Enum: {
            int current = type.getEnum(ptr);
            // Enum values serve as indices into the names. A value outside them is shown as its
            // number: with three names, 5 appears as "5", and it stays until an entry is picked.
            std::string shown = current >= 0 && current < static_cast<int>(type.enumNames.size())
                                    ? std::string(type.enumNames[static_cast<std::size_t>(current)])
                                    : std::to_string(current);
            if (ImGui::BeginCombo(name, shown.c_str())) {
                for (std::size_t i = 0; i < type.enumNames.size(); ++i) {
                    std::string option(type.enumNames[i]);
                    if (ImGui::Selectable(option.c_str(), static_cast<int>(i) == current))
                        type.setEnum(ptr, static_cast<int>(i));
                }
                ImGui::EndCombo();
            }
            break;
        }
        case FieldKind::List: ListNode(name, type, ptr); break;
        case FieldKind::Struct:
            if (Node(name, name)) {
                engine::FieldList inner;
                // The type lists the members of the struct at this address, so edits in the nested
                // rows land in the original object.
                type.fields(ptr, inner);
                FieldRows(inner);
                ImGui::TreePop();
            }
            break;
        case FieldKind::Object:
        case FieldKind::Transform:
        case FieldKind::Component: Reference(name, type, ptr); break;
    }
}

// Describes what a pointer field refers to. The order matters: null first, then the live set, and
// only then is the target followed for its path. Looking up an address reads nothing from it, so a
// destroyed target can still be reported.
void Inspector::Reference(const char* name, const engine::FieldType& type, void* ptr) {
    const void* target = type.kind == FieldKind::Object ? *static_cast<engine::GameObject**>(ptr)
                         : type.kind == FieldKind::Transform
                             ? static_cast<const void*>(*static_cast<engine::Transform**>(ptr))
                             : type.getComponent(ptr);
    if (!target) return ShowText(name, "none");
    if (!live_.count(target)) return ShowText(name, "(destroyed)");
    if (type.kind == FieldKind::Object) return ShowText(name, static_cast<const engine::GameObject*>(target)->Path());
    if (type.kind == FieldKind::Transform)
        return ShowText(name, static_cast<const engine::Transform*>(target)->gameObject().Path());
    ShowText(name, ComponentLabel(*static_cast<const engine::Component*>(target)));
}

// Shows a list as a node such as "points [3]" with rows "[0]" to "[2]". Elements can be edited but
// not added or removed, so the count read at the start holds for the loop.
void Inspector::ListNode(const char* name, const engine::FieldType& type, void* ptr) {
    std::size_t n = type.size(ptr);
    if (!Node(name, std::string(name) + " [" + std::to_string(n) + "]")) return;
    for (std::size_t i = 0; i < n; ++i) {
        std::string element = "[" + std::to_string(i) + "]";
        ImGui::PushID(static_cast<int>(i));
        // Elements go back through Value, so lists of structs or of lists nest to any depth.
        Value(element.c_str(), *type.element, type.at(ptr, i));
        ImGui::PopID();
    }
    ImGui::TreePop();
}

// Relies on the live set gathered at the start of Draw. An owner that has been destroyed reads "no
// owner", the same as a sequence that never had one.
void Inspector::Sequences() {
    std::vector<const engine::SequenceState*> running = engine_.Sequences().Running();
    if (running.empty()) ImGui::TextDisabled("none");
    for (const engine::SequenceState* s : running) {
        std::string owner = s->owner && live_.count(s->owner) ? ComponentLabel(*s->owner) : "no owner";
        ImGui::BulletText("%s  on %s  (since frame %llu)", s->name.c_str(), owner.c_str(),
                          static_cast<unsigned long long>(s->startFrame));
    }
}

}  // namespace sdlback
