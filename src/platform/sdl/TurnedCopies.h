#pragma once
// Turned, mirrored and resized pictures for SDL's software renderer, which makes fresh surfaces
// on every such copy (a rotated one; for a resized blended one, one the size of the texture and
// one the size of the drawing, both zeroed): each picture, size and angle (to a step that moves
// no corner by more than half a pixel) seen twice is turned or resized once into a texture of
// its own and then copied at its own size. Copies beyond the byte budget go, those used longest
// ago first; with the budget full of copies in use, a picture is turned as it is drawn, and an
// upright one is resized into a scratch texture kept for the purpose and copied from there.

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
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // Draws `src` of `texture` (the picture `name`, unchanged while it keeps its size) as
    // SDL_RenderCopyExF would with `dst`, `angle` and `flip`, tinted by `color`. Without a name
    // nothing is kept: an upright picture goes through the scratch texture.
    bool Draw(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              int flip, SDL_Color color);
    // `src` resized to the whole pixels SDL would fill for `dst`, through the scratch texture.
    bool DrawResized(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color);
    void Tick();  // once a drawn frame
    void Clear();
    std::size_t Count() const { return bytes_ ? static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(), [](const auto& kv) { return kv.second.texture != nullptr; })) : 0; }
    std::size_t Bytes() const { return bytes_; }  // of the copies; the scratch texture is apart
    std::size_t ScratchBytes() const { return static_cast<std::size_t>(scratchW_) * static_cast<std::size_t>(scratchH_) * 4; }

private:
    // picture, its texture's size, the source rect, drawn size, angle step, flip
    using Key = std::tuple<std::string, int, int, int, int, int, int, std::uint32_t, std::uint32_t, long, int>;
    struct Copy {
        SDL_Texture* texture = nullptr;
        int ox = 0, oy = 0;  // where the upright picture's corner sits in it
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t usedAt = 0;
        bool looked = false;  // at whether it is of one colour
        bool flat = false;    // it is: no texture kept
        SDL_Color color{0, 0, 0, 0};
    };
    std::optional<Copy> Make(SDL_Texture* texture, const SDL_Rect& src, float w, float h, double angle, int flip);
    bool MakeRoom(std::size_t bytes);  // false: not without letting go of copies in use
    std::optional<SDL_Color> Flat(SDL_Texture* texture, const SDL_Rect& from);
    bool Scratch(Uint32 format, int w, int h);  // false: too big, or SDL would not make it
    bool OnScreen(const SDL_Rect& src, const SDL_FRect& dst, SDL_Rect& from, SDL_Rect& to) const;
    template <class Otherwise>
    bool Resized(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color, Otherwise otherwise);
    template <class Otherwise>
    bool DrawUpright(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                     SDL_Color color, Otherwise otherwise);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::map<Key, Copy> copies_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    std::size_t madeThisFrame_ = 0;  // bytes of upright copies
    SDL_Texture* scratch_ = nullptr;
    Uint32 scratchFormat_ = 0;
    int scratchW_ = 0, scratchH_ = 0;
};

}  // namespace sdlback
