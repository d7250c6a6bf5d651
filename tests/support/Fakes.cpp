/*
 * Implements the engine's renderer and audio backends as plain recorders, with no drawing or sound
 * behind them. Draw requests become entries in one list that keeps their order across kinds, which
 * the query methods then filter. Audio requests are logged and also update per-voice state, keyed
 * by the id handed out when a clip starts.
 */
#include "support/Fakes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace testing_support {

using namespace engine;

void FakeRenderer::BeginFrame(Color clear) {
    ++framesBegun;
    clearColor = clear;
    // Clearing here rather than at the end of a frame lets a test read the last frame's calls
    // after it finishes.
    calls.clear();
}

void FakeRenderer::DrawSprite(const SpriteAsset& sprite, const ScreenQuad& quad, Color tint, Vec2 uv0, Vec2 uv1) {
    Call c;
    c.kind = Call::Kind::Sprite;
    c.sprite = sprite.path;
    c.quad = quad;
    c.color = tint;
    c.uv0 = uv0;
    c.uv1 = uv1;
    calls.push_back(c);
}

void FakeRenderer::DrawQuad(const ScreenQuad& quad, Color color) {
    Call c;
    c.kind = Call::Kind::Quad;
    c.quad = quad;
    c.color = color;
    calls.push_back(c);
}

void FakeRenderer::DrawText(const std::string& text, float pixelHeight, Vec2 anchor, Color color, TextAlign align) {
    Call c;
    c.kind = Call::Kind::Text;
    c.text = text;
    c.pixelHeight = pixelHeight;
    c.anchor = anchor;
    c.color = color;
    c.align = align;
    calls.push_back(c);
}

bool FakeRenderer::SaveScreenshot(const std::string& pngPath) {
    screenshots.push_back(pngPath);
    // Reports failure because no image is written.
    return false;
}

std::vector<FakeRenderer::Call> FakeRenderer::Of(Call::Kind kind) const {
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [kind](const Call& c) { return c.kind == kind; });
    return out;
}

std::vector<std::string> FakeRenderer::SpriteOrder() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.kind == Call::Kind::Sprite) out.push_back(c.sprite);
    return out;
}

// A clip missing from `lengths` fails to load and is left unchanged. The id is the path's position
// in the sorted map: with "a" and "b" listed, "b" gets 1. Adding an earlier-sorting path later
// shifts the ids given from then on.
bool FakeAudio::Load(AudioClip& clip) {
    auto it = lengths.find(clip.path);
    if (it == lengths.end()) return false;
    clip.length = it->second;
    clip.backendId = static_cast<std::int64_t>(std::distance(lengths.begin(), it));
    return true;
}

int FakeAudio::Play(const AudioClip& clip, float volume, bool loop) {
    int voice = nextVoice_++;
    plays.push_back({clip.path, volume, loop, voice});
    volumes[voice] = volume;
    sounding[voice] = true;
    return voice;
}

void FakeAudio::Stop(int voice) {
    stops.push_back(voice);
    sounding[voice] = false;
}

// Stopped voices stay in the map as false, so its size would count too many.
int FakeAudio::SoundingCount() const {
    return static_cast<int>(std::count_if(sounding.begin(), sounding.end(), [](auto& v) { return v.second; }));
}

}  // namespace testing_support
