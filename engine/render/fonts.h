#pragma once
// TTF fonts by resource name ("DejaVuSans" -> fonts/DejaVuSans.ttf) and pixel size, and the
// breaking of text into lines. Neither needs a window.
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // as SDL_ttf declares it

namespace engine {

class Fonts {
public:
    static constexpr const char* kDefault = "DejaVuSans";
    // Sizes are clamped to this, so a huge zoom cannot ask for enormous glyphs.
    static constexpr int kMaxPixelSize = 512;

    // Opened once per name and size; nullptr (logged once per name) when the font is missing.
    static TTF_Font* get(std::string_view name, int pixelSize);
};

struct TextLine {
    std::string text;
    int width = 0;  // pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineSkip = 0;  // pixels from one baseline to the next
    int width = 0;     // of the widest line
    int height() const { return lineSkip * static_cast<int>(lines.size()); }
};

// Lines at '\n', and also between words where a line would pass wrapWidth pixels (0: never).
TextLayout layoutText(TTF_Font* font, std::string_view text, int wrapWidth);

}  // namespace engine
