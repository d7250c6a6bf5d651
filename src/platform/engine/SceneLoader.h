#pragma once
// Scene files: JSON describing objects (name, tag, active, transform, sprite, collider,
// components with field values, children) with includes, so each part of a scene can live in
// its own file. Everything is checked before anything is built; bad input gives one error
// naming the file, the place in it and what was expected, and builds nothing.
//
//   {
//     "include": ["house.json"],                      // objects of other files, appended
//     "objects": [{
//       "name": "Tile", "tag": "Dishes", "active": true,
//       "position": [0, 0.5, 0], "rotation": [0, 0, 15], "scale": [1, 1, 1],
//       "sprite": "sprites/house/tile.svg",           // or {"path", "color", "order", "flipX", "flipY"}
//       "collider": {"center": [0, 0, 0], "size": [1, 1, 0.2], "enabled": true},
//       "components": [{"type": "C_Level", "fields": {"e_level": 1, "c_player": "House/Kitchen/Player"}}],
//       "children": [...],
//       "include": "levels/dishes.json"               // children taken from another file
//     }]
//   }
//
// Field values: numbers, text, booleans, [x, y] and [x, y, z], colours as [r, g, b(, a)] in
// 0..1 or "#rrggbb(aa)", curves as {"keys": [[time, value(, in, out)], ...]}, sprite and clip
// paths as text, enums by name (or number), lists as arrays, structs as objects, references to
// objects, transforms and components by path ("Root/Child", or relative "./Child", "../Sibling"
// from the object holding the component), null for none.
//
// Included files resolve beside the including file; a file's included objects come after its
// own, an object's included children after its own children. An absolute reference path names
// an object of the files being loaded first, else one already in the engine; a component
// reference takes the first component on that object of the field's type. A missing sprite or
// clip is not an error: the field stays empty and Assets warns once.

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Assets;
class Engine;
class GameObject;

// What a scene shows and plays, found without building it: every sprite path a field names,
// with the world scale of the object naming it, every clip path, and what components load in
// code. Paths may repeat.
struct SceneSprite {
    std::string path;
    Vec2 scale;
    bool shown = true;  // on an object active in the files' hierarchy: seen as the scene opens
};
struct SceneAssets {
    bool ok = false;
    std::string error;
    std::vector<SceneSprite> sprites;
    std::vector<std::string> clips;
};

struct SceneLoadResult {
    bool ok = false;
    std::string error;                 // "file: json.path: what was expected"
    std::vector<GameObject*> roots;    // the objects built, when ok
};

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}
    // `path` is relative to the asset root (or absolute).
    SceneLoadResult LoadFile(const std::string& path);
    // Text as if it were the file `virtualPath` (includes resolve beside it).
    SceneLoadResult LoadText(const std::string& text, const std::string& virtualPath = "<text>");
    // Reads the files only (never the engine's objects), so it may run on a worker thread while
    // the main thread plays; `assets` gives the folders and must not change meanwhile.
    static SceneAssets ListAssets(Assets& assets, const std::string& path);

private:
    Engine& engine_;
};

}  // namespace engine
