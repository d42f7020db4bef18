#pragma once
// A frame written down before it is drawn: its camera passes in depth order, the renderables
// each pass shows in drawing order, and for every renderable on the screen the bytes that decide
// its pixels and the block of pixels it may touch. Set against the frame a window shows, it
// tells which blocks of the screen must be drawn again for the window to show exactly what a
// frame drawn afresh would: where anything appeared, went or changed, both where it was and
// where it is now. A window whose picture did not change then draws nothing, and one where a
// sheep walks draws the sheep's corner only.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/frame_fingerprint.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
class Renderable;
class Scene;

class DrawnFrame {
public:
    struct Item {
        Renderable* renderable;
        uint64_t creation;    // a renderable's identity from frame to frame
        size_t begin, end;    // its bytes in the record (screen passes only)
        PixelRect touched;    // the viewport's pixels it may touch (screen passes only)
    };
    struct Pass {
        const Camera* camera;
        bool intoTexture;
        size_t firstItem, endItem;
    };

    // Writes down what the scene's cameras would draw on a viewport of that size.
    void record(const Scene& scene, const SDL_Rect& viewport);

    const std::vector<Pass>& passes() const { return passes_; }
    const std::vector<Item>& items() const { return items_; }

    // The blocks of the viewport to draw again, none overlapping; nothing when all of it must be.
    std::optional<std::vector<PixelRect>> damageSince(const DrawnFrame& shown) const;
    // At most this many blocks, each drawing pass costing its own: past it, the two that waste
    // the fewest pixels when joined are joined.
    static constexpr size_t kMostBlocks = 8;

private:
    // The viewport, each pass's camera and everything drawn into textures: when any of it
    // differs, so may every pixel.
    FrameFingerprint whole_;
    FrameFingerprint screenItems_;
    std::vector<Pass> passes_;
    std::vector<Item> items_;
    PixelRect viewport_;
};

}  // namespace engine
