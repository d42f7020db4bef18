#pragma once
// What one SDL renderer keeps between frames: textures uploaded from CPU pixels (again when
// their version changes) and rendered lines of text. Entries not used for a while are freed,
// so a scene's art leaves with the scene.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

class RendererCache {
public:
    explicit RendererCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~RendererCache();
    RendererCache(const RendererCache&) = delete;
    RendererCache& operator=(const RendererCache&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // nullptr when the renderer refuses the texture (logged once). A draw at half size or less
    // says so: the texture's half-size picture is uploaded in its place, until a draw needs more.
    SDL_Texture* upload(const Texture& texture, long frame, bool halfIsEnough = false);

    struct TextTexture {
        SDL_Texture* texture = nullptr;  // white glyphs; vertex colours tint them
        int width = 0;
        int height = 0;
    };
    TextTexture text(const std::string& font, int pixelSize, const std::string& line, long frame);

    void forgetUnused(long frame);
    // Frees what was not drawn in that frame (the first of a new scene).
    void forgetNotUsedIn(long frame);

private:
    static constexpr long kUnusedTextureFrames = 300;
    static constexpr long kUnusedTextFrames = 100;

    struct Upload {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        long lastUsed = 0;
        bool half = false;
    };
    struct RenderedText {
        TextTexture texture;
        long lastUsed = 0;
    };

    void forgetUsedBefore(long textureFrame, long textFrame);

    SDL_Renderer* renderer_;
    std::map<uint64_t, Upload> uploads_;
    std::map<std::tuple<std::string, int, std::string>, RenderedText> texts_;
    bool reportedFailure_ = false;
};

}  // namespace engine
