#pragma once
// Backends for tests that record what the engine asked of them.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"

namespace testing_support {

// Every draw call of the frames drawn, in order; BeginFrame clears them.
class FakeRenderer : public engine::IRenderer {
public:
    struct Call {
        enum class Kind { Sprite, Quad, Text } kind = Kind::Quad;
        std::string sprite;  // the sprite's path, for sprite calls
        engine::ScreenQuad quad{};
        engine::Color color{};
        engine::Vec2 uv0{}, uv1{};
        std::string text;
        float pixelHeight = 0;
        engine::Vec2 anchor{};
        engine::TextAlign align = engine::TextAlign::Center;
    };

    int width = 1280, height = 720;
    int framesBegun = 0, framesEnded = 0;
    engine::Color clearColor{};
    std::vector<Call> calls;
    std::vector<std::string> screenshots;  // paths asked for; nothing is written
    std::vector<engine::SpriteWant> prepared;  // every picture asked to be made ready, in order

    int Width() const override { return width; }
    int Height() const override { return height; }
    void BeginFrame(engine::Color clear) override;
    void DrawSprite(const engine::SpriteAsset& sprite, const engine::ScreenQuad& quad, engine::Color tint,
                    engine::Vec2 uv0, engine::Vec2 uv1) override;
    void DrawQuad(const engine::ScreenQuad& quad, engine::Color color) override;
    void DrawText(const std::string& text, float pixelHeight, engine::Vec2 anchor, engine::Color color,
                  engine::TextAlign align) override;
    void EndFrame() override { ++framesEnded; }
    bool SaveScreenshot(const std::string& pngPath) override;
    void Prepare(const std::vector<engine::SpriteWant>& wants) override { prepared.insert(prepared.end(), wants.begin(), wants.end()); }

    std::vector<Call> Of(Call::Kind kind) const;
    std::vector<std::string> SpriteOrder() const;  // sprite paths in drawing order
};

// Voices as ids 1, 2, 3, ...; remembers which are sounding and every request.
class FakeAudio : public engine::IAudioBackend {
public:
    struct PlayCall {
        std::string clip;
        float volume;
        bool loop;
        int voice;
    };

    std::map<std::string, double> lengths;  // clip path -> seconds, for Load
    std::vector<PlayCall> plays;
    std::vector<int> stops;
    std::map<int, float> volumes;  // the voice's latest volume
    std::map<int, bool> sounding;  // voice -> still playing (not stopped)
    bool paused = false;

    bool Load(engine::AudioClip& clip) override;
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    void PauseAll(bool p) override { paused = p; }

    int SoundingCount() const;

private:
    int nextVoice_ = 1;
};

}  // namespace testing_support
