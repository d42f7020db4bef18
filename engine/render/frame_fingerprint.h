#pragma once
// Everything that decides a frame's pixels, written down as bytes: each camera pass (where it
// looks, how it clears) and every quad and text it draws, with the versions of the pixels they
// show. Two frames with equal fingerprints draw the same picture, so a window can keep showing
// the last one instead of drawing it again (a player looking at an idle menu costs nothing), and
// two records of one renderable tell whether its pixels changed.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace engine {

class FrameFingerprint {
public:
    void clear() { bytes_.clear(); }
    // A camera pass begins: its view, its clearing and its target.
    void addCamera(const Camera& camera);
    void addViewport(int x, int y, int width, int height);

    // Records every draw of one camera's renderables, in the order given, and the block of the
    // camera's pixels (rows from the top) they may touch so far: `touched`, widened with each draw.
    class Recorder : public DrawContext {
    public:
        Recorder(FrameFingerprint& print, const Camera& camera);
        void drawQuad(const QuadDraw& quad) override;
        void drawText(const TextDraw& text) override;
        const Camera& camera() const override { return camera_; }

        PixelRect touched;

    private:
        FrameFingerprint& print_;
        const Camera& camera_;
        Affine2D worldToPixels_;
    };

    friend bool operator==(const FrameFingerprint& a, const FrameFingerprint& b) { return a.bytes_ == b.bytes_; }
    size_t size() const { return bytes_.size(); }
    // The bytes from..to, to set against another record's.
    std::basic_string_view<unsigned char> bytes(size_t from, size_t to) const {
        return {bytes_.data() + from, to - from};
    }

private:
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* raw = reinterpret_cast<const unsigned char*>(&value);
        bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    }
    void addText(std::string_view text);
    void addTexture(const Texture* texture);

    std::vector<unsigned char> bytes_;
};

}  // namespace engine
