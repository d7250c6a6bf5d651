#pragma once
// The developer inspector: the object tree with active flags and transforms, every
// component's fields by kind (numbers, flags, vectors, colours and enums editable), and the
// running sequences. Drawn as one ImGui window inside the GUI layer's frame.

#include <string>
#include <unordered_set>

#include "platform/engine/Fields.h"

namespace engine {
class Engine;
}

namespace sdlback {

class Inspector {
public:
    explicit Inspector(engine::Engine& engine) : engine_(engine) {}
    // Returns the window's rectangle in pixels (x, y, w, h).
    void Draw(float screenWidth, float screenHeight, float rect[4]);
    bool expandAll = false;  // every node open (also a checkbox in the window)

private:
    void ObjectNode(engine::GameObject& o);
    void TransformRows(engine::Transform& t);
    void ComponentNode(engine::Component& c);
    void FieldRows(engine::FieldList& fields);
    void Value(const char* name, const engine::FieldType& type, void* ptr);
    void Reference(const char* name, const engine::FieldType& type, void* ptr);
    void ListNode(const char* name, const engine::FieldType& type, void* ptr);
    void Sequences();
    void CollectLive();
    bool Node(const char* id, const std::string& label);

    engine::Engine& engine_;
    // What exists now, so a reference to something already gone is shown, not followed.
    std::unordered_set<const void*> live_;
};

}  // namespace sdlback
