#pragma once
// Pixels the renderer can draw: sprite art loaded from the built assets, and render textures
// that the game draws into. Pixels live on the CPU (RGBA, 8 bits a channel, first row on top),
// so stamping and masking work with no GPU; a draw context uploads a texture when its version
// has changed since the last upload.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Packed as bytes R, G, B, A in memory (SDL_PIXELFORMAT_RGBA32).
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;
    static Rgba8 from(const Color& c);
};

// A block of pixels: columns x0..x1 and rows y0..y1 from the top, ends excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect united(const PixelRect& o) const;
    PixelRect intersected(const PixelRect& o) const;
    // Whether they share a pixel or an edge (so their union covers no pixel that neither does
    // along that edge).
    bool touches(const PixelRect& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Texture {
public:
    Texture(int width, int height);  // transparent black
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG; nullptr when it cannot be read.
    static std::shared_ptr<Texture> loadFile(const char* file);

    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the life of the process, so caches never confuse a new texture with a freed one.
    uint64_t id() const { return id_; }
    // Changes whenever the pixels change.
    uint64_t version() const { return version_; }

    Rgba8 pixel(int x, int yFromTop) const { return pixels_[index(x, yFromTop)]; }
    // Nearest texel at texture coordinates (0, 0) bottom left .. (1, 1) top right, clamped.
    Rgba8 sample(float u, float v) const;
    const Rgba8* data() const { return pixels_.get(); }
    // Whether the pixels may change after creation (uploaded to a streaming texture).
    virtual bool changes() const { return false; }
    // The pixels changed after the given version (empty when none); nothing when that is not
    // known, and everything must be taken as changed.
    virtual std::optional<PixelRect> changedSince(uint64_t /*version*/) const { return std::nullopt; }
    PixelRect whole() const { return {0, 0, width_, height_}; }

    // The picture at half its size (an odd side rounds up), each pixel the two by two beneath it
    // blended by their coverage: what a draw at half size or less shows just as well, for a
    // quarter of the upload. Made when first asked for, then kept; nullptr for pictures that
    // change.
    const Texture* halfSize() const;

protected:
    Rgba8* mutableData() { return pixels_.get(); }
    void touch() { ++version_; }
    size_t index(int x, int yFromTop) const { return static_cast<size_t>(yFromTop) * width_ + x; }

private:
    // Pixels left as the allocator gives them, for a decoder that writes every one.
    struct Unfilled {};
    Texture(int width, int height, Unfilled);

    struct ReleasePixels {
        void operator()(Rgba8* pixels) const;
    };

    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::unique_ptr<Rgba8[], ReleasePixels> pixels_;
    mutable std::once_flag halfMade_;
    mutable std::unique_ptr<Texture> half_;
};

// Sprite art by resource path ("a_tarla/cicek_3"), loaded once and shared. Missing art gives
// nullptr and one error line per path.
class TextureLibrary {
public:
    static std::shared_ptr<const Texture> sprite(std::string_view resourcePath);
    // Decodes the art of these paths that is not loaded yet, several pictures at a time, so a
    // scene being built finds its art ready. Paths that name no art are left for sprite() to
    // report.
    static void preload(const std::vector<std::string>& resourcePaths);
    // The same decoding on a thread of its own, while the caller goes on (opening the window,
    // say). Every other call here waits for it first, so no caller sees a half-filled library.
    static void preloadInBackground(std::vector<std::string> resourcePaths);
    // Lets go of every picture nothing else holds any more (but those of the given paths): the
    // art only the scene before showed, as the next one loads.
    static void forgetUnused(const std::vector<std::string>& except = {});
    // The pixels kept decoded, in bytes.
    static size_t decodedBytes();
    // Forgets every loaded texture (tests that swap the asset root).
    static void clear();
};

}  // namespace engine
