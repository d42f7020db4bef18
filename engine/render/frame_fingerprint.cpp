#include "engine/render/frame_fingerprint.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

enum class Entry : unsigned char { Viewport, Camera, Quad, Text };

}  // namespace

size_t FrameFingerprint::commonLength(const FrameFingerprint& other) const {
    const size_t shorter = std::min(size(), other.size());
    return static_cast<size_t>(
        std::mismatch(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(shorter), other.bytes_.begin()).first -
        bytes_.begin());
}

void FrameFingerprint::addViewport(int x, int y, int width, int height) {
    add(Entry::Viewport);
    for (int v : {x, y, width, height}) add(v);
}

void FrameFingerprint::addCamera(const Camera& camera) {
    add(Entry::Camera);
    add(camera.worldToScreen());
    add(camera.pixelSize());
    add(camera.clearFlags);
    add(camera.backgroundColor);
    addTexture(camera.targetTexture.get());
}

void FrameFingerprint::addText(std::string_view text) {
    add(text.size());
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// By identity and version: the same picture, unchanged since.
void FrameFingerprint::addTexture(const Texture* texture) {
    add(texture ? texture->id() : uint64_t{0});
    add(texture ? texture->version() : uint64_t{0});
}

void FrameFingerprint::Recorder::drawQuad(const QuadDraw& quad) {
    FrameFingerprint& p = print_;
    p.add(Entry::Quad);
    p.add(quad.placement);
    p.add(quad.rect);
    p.addTexture(quad.texture);
    p.add(quad.uv);
    p.add(quad.color);
    p.add(quad.fill.method);
    p.add(quad.fill.amount);
    p.add(quad.fill.origin);
    p.add(quad.fill.clockwise);
    const Material* material = quad.material;
    p.add(material != nullptr);
    if (material) {
        p.add(material->shader);
        p.add(material->tint());
        p.addTexture(material->mainTexture());
        p.addTexture(material->getTexture(Material::kMaskTex));
    }
}

void FrameFingerprint::Recorder::drawText(const TextDraw& text) {
    FrameFingerprint& p = print_;
    p.add(Entry::Text);
    p.add(text.placement);
    p.add(text.rect);
    p.addText(text.text);
    p.add(text.size);
    p.add(text.color);
    p.add(text.anchor);
    p.add(text.wrap);
    p.addText(text.font);
    p.add(text.material != nullptr);
    if (text.material) p.add(text.material->tint());
}

}  // namespace engine
