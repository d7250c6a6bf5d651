/*
 * Flattens the engine's object tree into text by depth-first recursion, a parent's line before
 * those of its children, then writes that text to a file in one go.
 */
#include "app/StateDump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace app {

namespace {
nlohmann::json Vector(engine::Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

void Add(const engine::GameObject& o, std::string& out) {
    nlohmann::json line = {{"path", o.Path()},
                           {"active", o.ActiveSelf()},
                           {"activeInHierarchy", o.ActiveInHierarchy()},
                           {"position", Vector(o.transform.Position())},
                           {"scale", Vector(o.transform.LossyScale())}};
    // Without an indent argument dump() puts no line breaks in, so each object stays on one line.
    out += line.dump() + "\n";
    for (const engine::GameObject* child : o.Children()) Add(*child, out);
}
}  // namespace

std::string StateLines(const engine::Engine& engine) {
    std::string out;
    for (const engine::GameObject* root : engine.Roots()) Add(*root, out);
    return out;
}

bool WriteStateDump(const engine::Engine& engine, const std::string& path, std::string& error) {
    // Binary mode keeps "\n" from becoming "\r\n" on Windows.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << StateLines(engine);
    // Closing flushes the buffer, so the one test below catches a failed open, write or flush.
    file.close();
    if (!file) {
        error = "--dump-state: cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app
