#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <map>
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

// Pictures are large and come and go with their scenes. After the first big one is freed the C
// library would raise its threshold for mapping memory and keep the next pictures in its heaps,
// where freed pixels stay resident; a fixed threshold maps each picture on its own and hands it
// back to the system when it goes.
constexpr int kMappedAllocationBytes = 1 << 20;
const bool picturesMappedAlone = mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes) == 1;

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct LoadedSprites {
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> byPath;
};

LoadedSprites& loadedSprites() {
    static LoadedSprites sprites;
    return sprites;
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
      pixels_(static_cast<size_t>(width_) * height_) {}

Rgba8 Texture::sample(float u, float v) const {
    const int x = std::clamp(static_cast<int>(u * width_), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>((1.0f - v) * height_), 0, height_ - 1);
    return pixels_[index(x, y)];
}

std::shared_ptr<Texture> Texture::loadFile(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    // Art with an alpha channel decodes straight into our layout; anything else is converted.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(reinterpret_cast<const Rgba8*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch),
                    rgba->w, texture->mutableData() + texture->index(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

void TextureLibrary::preload(const std::vector<std::string>& resourcePaths) {
    auto& sprites = loadedSprites().byPath;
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
    static const int readersReady = IMG_Init(IMG_INIT_PNG);  // once, before any thread needs it
    (void)readersReady;
    std::atomic<size_t> next{0};
    auto decode = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].texture = Texture::loadFile(jobs[i].file.c_str());
    };
    const size_t helpers = std::min<size_t>(jobs.size(), kDecodeThreads) - (jobs.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(decode);
    decode();
    for (std::thread& t : threads) t.join();
    for (Job& job : jobs)
        if (job.texture) sprites.emplace(std::move(job.path), std::move(job.texture));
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
