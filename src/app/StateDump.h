#pragma once
// The final state of a run as JSON lines, one per object in tree order, so two runs can be
// compared line by line:
//   {"path":"House/Cup","active":true,"activeInHierarchy":true,"position":[x,y,z],"scale":[x,y,z]}

#include <string>

namespace engine {
class Engine;
}

namespace app {

std::string StateLines(const engine::Engine& engine);
bool WriteStateDump(const engine::Engine& engine, const std::string& path, std::string& error);

}  // namespace app
