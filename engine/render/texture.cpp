#include "engine/render/texture.h"

#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {

namespace {

uint64_t nextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Pictures decoded at once by a preload: enough to hide a scene's biggest picture behind the
// rest, few enough to leave the machine to the game.
constexpr size_t kDecodeThreads = 4;
// Pictures this large get their half-size copy as they are decoded, off the thread that draws,
// whose first frame would otherwise wait for it (or upload them whole).
constexpr long kHalfMadeAheadPixels = 1024 * 1024;

// Pictures are large and come and go with their scenes. After the first big one is freed the C
// library would raise its threshold for mapping memory and keep the next pictures in its heaps,
// where freed pixels stay resident; a fixed threshold maps each picture on its own and hands it
// back to the system when it goes.
constexpr int kMappedAllocationBytes = 1 << 20;
const bool picturesMappedAlone = mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes) == 1;

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

using SpriteMap = std::map<std::string, std::shared_ptr<const Texture>, std::less<>>;

struct LoadedSprites {
    SpriteMap byPath;
    std::thread background;  // a preload still filling byPath, which nothing else touches meanwhile

    // A game that leaves early (its store would not open) leaves while the art is decoded.
    ~LoadedSprites() { settle(); }
    void settle() {
        if (background.joinable()) background.join();
    }
};

// The library once any preload in the background has finished.
LoadedSprites& loadedSprites() {
    static LoadedSprites sprites;
    sprites.settle();
    return sprites;
}

Rgba8* allocatePixels(size_t count, bool zeroed) {
    // Large pictures are mapped from the system, which hands them over already zeroed.
    void* pixels = zeroed ? std::calloc(count, sizeof(Rgba8)) : std::malloc(count * sizeof(Rgba8));
    if (!pixels) throw std::bad_alloc();
    return static_cast<Rgba8*>(pixels);
}

// Decodes the art of these paths that sprites lacks, several pictures at a time.
void decodeInto(SpriteMap& sprites, const std::vector<std::string>& resourcePaths) {
    struct Job {
        std::string path;
        std::filesystem::path file;
        std::shared_ptr<Texture> texture;
    };
    std::vector<Job> jobs;
    for (const std::string& path : resourcePaths) {
        if (sprites.contains(path)) continue;
        if (std::filesystem::path file = Resources::locate(ResourceKind::Sprite, path); !file.empty())
            jobs.push_back({path, std::move(file), nullptr});
    }
    // Largest first, so the big backgrounds do not end up last on one thread.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        std::error_code ignored;
        return std::filesystem::file_size(a.file, ignored) > std::filesystem::file_size(b.file, ignored);
    });
    std::atomic<size_t> next{0};
    auto decode = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            jobs[i].texture = Texture::loadFile(jobs[i].file.c_str());
            if (const Texture* t = jobs[i].texture.get(); t && long{t->width()} * t->height() >= kHalfMadeAheadPixels)
                t->halfSize();
        }
    };
    const size_t helpers = std::min<size_t>(jobs.size(), kDecodeThreads) - (jobs.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(decode);
    decode();
    for (std::thread& t : threads) t.join();
    for (Job& job : jobs)
        if (job.texture) sprites.emplace(std::move(job.path), std::move(job.texture));
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Rgba8 Rgba8::from(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(nextTextureId()),
      pixels_(allocatePixels(static_cast<size_t>(width_) * height_, true)) {}

Texture::Texture(int width, int height, Unfilled)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(nextTextureId()),
      pixels_(allocatePixels(static_cast<size_t>(width_) * height_, false)) {}

void Texture::ReleasePixels::operator()(Rgba8* pixels) const { std::free(pixels); }

Rgba8 Texture::sample(float u, float v) const {
    const int x = std::clamp(static_cast<int>(u * width_), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>((1.0f - v) * height_), 0, height_ - 1);
    return pixels_[index(x, y)];
}

const Texture* Texture::halfSize() const {
    if (changes()) return nullptr;
    std::call_once(halfMade_, [this] {
        half_.reset(new Texture((width_ + 1) / 2, (height_ + 1) / 2, Unfilled{}));
        Rgba8* out = half_->mutableData();
        for (int y = 0; y < half_->height_; ++y) {
            const int rows[2] = {2 * y, std::min(2 * y + 1, height_ - 1)};
            for (int x = 0; x < half_->width_; ++x) {
                const int columns[2] = {2 * x, std::min(2 * x + 1, width_ - 1)};
                // Colours weighted by alpha, so a transparent neighbour's colour cannot darken an edge.
                unsigned r = 0, g = 0, b = 0, a = 0;
                for (int row : rows)
                    for (int column : columns) {
                        const Rgba8 p = pixels_[index(column, row)];
                        r += p.r * p.a;
                        g += p.g * p.a;
                        b += p.b * p.a;
                        a += p.a;
                    }
                *out++ = a == 0 ? Rgba8{}
                                : Rgba8{static_cast<uint8_t>((r + a / 2) / a), static_cast<uint8_t>((g + a / 2) / a),
                                        static_cast<uint8_t>((b + a / 2) / a), static_cast<uint8_t>((a + 2) / 4)};
            }
        }
    });
    return half_.get();
}

std::shared_ptr<Texture> Texture::loadFile(const char* file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) return nullptr;
    // Decoded once, straight into the texture: whatever the file holds (grey, a palette, no
    // alpha) libpng expands to our layout as it goes.
    image.format = PNG_FORMAT_RGBA;
    std::shared_ptr<Texture> texture(new Texture(static_cast<int>(image.width), static_cast<int>(image.height), Unfilled{}));
    if (!png_image_finish_read(&image, nullptr, texture->mutableData(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    return texture;
}

void TextureLibrary::preload(const std::vector<std::string>& resourcePaths) {
    decodeInto(loadedSprites().byPath, resourcePaths);
}

void TextureLibrary::preloadInBackground(std::vector<std::string> resourcePaths) {
    LoadedSprites& sprites = loadedSprites();
    sprites.background = std::thread(
        [&byPath = sprites.byPath, paths = std::move(resourcePaths)] { decodeInto(byPath, paths); });
}

void TextureLibrary::forgetUnused(const std::vector<std::string>& except) {
    std::erase_if(loadedSprites().byPath, [&](const auto& item) {
        return item.second && item.second.use_count() == 1 &&
               std::find(except.begin(), except.end(), item.first) == except.end();
    });
}

size_t TextureLibrary::decodedBytes() {
    size_t bytes = 0;
    for (const auto& [path, texture] : loadedSprites().byPath)
        if (texture) bytes += static_cast<size_t>(texture->width()) * texture->height() * sizeof(Rgba8);
    return bytes;
}

std::shared_ptr<const Texture> TextureLibrary::sprite(std::string_view resourcePath) {
    auto& sprites = loadedSprites().byPath;
    if (auto it = sprites.find(resourcePath); it != sprites.end()) return it->second;
    const std::filesystem::path file = Resources::locate(ResourceKind::Sprite, resourcePath);
    std::shared_ptr<const Texture> texture = file.empty() ? nullptr : Texture::loadFile(file.c_str());
    if (!texture) Log::error("no sprite \"" + std::string(resourcePath) + "\" (looked for " + file.string() + ")");
    sprites.emplace(std::string(resourcePath), texture);
    return texture;
}

void TextureLibrary::clear() { loadedSprites().byPath.clear(); }

}  // namespace engine
