#pragma once
// Text rendered with SDL_ttf into white textures, tinted when drawn, so a fading or
// recoloured label reuses one texture. Textures are kept by (text, point size) and dropped
// once unused for a few seconds of frames, so a counter that changes every frame does not
// pile them up.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace sdlback {

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, std::string fontPath);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;      // pixels of the texture
        float lineHeight = 0;  // pixels of one line at this point size
        unsigned long lastUsed = 0;
    };
    // Text whose line height is about `pixelHeight`; nullptr when the font is missing or the
    // text is empty. Lines split at '\n' and are aligned by `wrapAlign` (TTF_WRAPPED_ALIGN_*).
    const Text* Get(const std::string& text, float pixelHeight, int wrapAlign);

    void EndFrame();  // ages the cache
    std::size_t Count() const { return texts_.size(); }
    const std::string& FontPath() const { return fontPath_; }

private:
    TTF_Font* Font(int pointSize);
    int PointSizeFor(float pixelHeight);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontMissing_ = false;
    float heightPerPoint_ = 0;  // line height in pixels of one point
    unsigned long frame_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Text> texts_;
};

}  // namespace sdlback
