/*
 * Opens TTF fonts on demand, keeps them in one cache for the whole process, and breaks text into
 * measured lines. Fonts::get looks up a name and clamped size, opening the font on a miss.
 * layoutText splits text at newlines and passes each paragraph to addWrapped, which measures with
 * the font it was given. The cache owns the fonts and a later get may close them all, so callers
 * must neither close a font nor hold on to it.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {

namespace {

constexpr size_t kMaxOpenFonts = 48;  // zooming visits many sizes; start over past this

struct OpenFonts {
    std::map<std::pair<std::string, int>, TTF_Font*, std::less<>> bySize;
    // Not emptied by closeAll, so a missing name stays logged once even after the cache starts
    // over.
    std::set<std::string, std::less<>> reportedMissing;

    ~OpenFonts() { closeAll(); }
    void closeAll() {
        for (auto& [key, font] : bySize)
            if (font) TTF_CloseFont(font);
        bySize.clear();
    }
};

OpenFonts& openFonts() {
    static OpenFonts fonts;
    return fonts;
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

void addWrapped(TextLayout& layout, TTF_Font* font, std::string_view paragraph, int wrapWidth) {
    std::string line;
    size_t start = 0;
    // With <= an empty paragraph still runs once and yields one empty line.
    while (start <= paragraph.size()) {
        const size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::string word(paragraph.substr(start, end - start));
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than wrapWidth is not split: on an empty line it is taken whole.
        if (!line.empty() && wrapWidth > 0 && lineWidth(font, longer) > wrapWidth) {
            layout.lines.push_back({line, lineWidth(font, line)});
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    layout.lines.push_back({line, lineWidth(font, line)});
}

}  // namespace

TTF_Font* Fonts::get(std::string_view name, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("fonts unavailable: ") + TTF_GetError());
        return nullptr;
    }
    OpenFonts& fonts = openFonts();
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::pair(std::string(name), pixelSize);
    if (auto it = fonts.bySize.find(key); it != fonts.bySize.end()) return it->second;
    if (fonts.bySize.size() >= kMaxOpenFonts) fonts.closeAll();
    const auto file = Resources::locate(ResourceKind::Font, name);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && fonts.reportedMissing.insert(std::string(name)).second)
        Log::error("no font \"" + std::string(name) + "\" (looked for " + file.string() + ")");
    // A failed open is cached as nullptr too, which spares the next call another search.
    fonts.bySize.emplace(key, font);
    return font;
}

TextLayout layoutText(TTF_Font* font, std::string_view text, int wrapWidth) {
    TextLayout layout;
    if (!font) return layout;
    layout.lineSkip = TTF_FontLineSkip(font);
    size_t start = 0;
    // "a\n" gives two lines, "a" and an empty one.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        addWrapped(layout, font, text.substr(start, end - start), wrapWidth);
        start = end + 1;
    }
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    return layout;
}

}  // namespace engine
