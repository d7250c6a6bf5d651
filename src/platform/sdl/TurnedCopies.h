#pragma once
// Turned pictures for SDL's software renderer, which makes a fresh rotated surface on every
// turned copy: each picture, size and angle (to a step that moves no corner by more than half a
// pixel) seen twice is turned once into a texture of its own and then copied upright. Copies beyond the
// byte budget go, those used longest ago first; with the budget full of copies in use, a
// picture is turned as it is drawn.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <SDL.h>

namespace sdlback {

class TurnedCopies {
public:
    explicit TurnedCopies(SDL_Renderer* renderer, std::size_t budget) : renderer_(renderer), budget_(budget) {}
    ~TurnedCopies() { Clear(); }
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // Draws `src` of `texture` (the picture `name`, unchanged while it keeps its size) as
    // SDL_RenderCopyExF would with `dst`, `angle` and `flip`, tinted by `color`.
    bool Draw(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              int flip, SDL_Color color);
    void Tick();  // once a drawn frame
    void Clear();
    std::size_t Count() const { return bytes_ ? static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(), [](const auto& kv) { return kv.second.texture != nullptr; })) : 0; }
    std::size_t Bytes() const { return bytes_; }

private:
    // picture, its texture's size, the source rect, drawn size, angle step, flip
    using Key = std::tuple<std::string, int, int, int, int, int, int, std::uint32_t, std::uint32_t, long, int>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        int ox = 0, oy = 0;  // where the upright picture's corner sits in it
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t usedAt = 0;
    };
    std::optional<Copy> Make(SDL_Texture* texture, const SDL_Rect& src, float w, float h, double angle, int flip);
    bool MakeRoom(std::size_t bytes);  // false: not without letting go of copies in use

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::map<Key, Copy> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace sdlback
