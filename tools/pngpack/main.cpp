// pngpack IN.png OUT.png: writes the same pixels again as a PNG that is quick to decode.
//
// The art is decoded every time a scene loads, and the largest pictures are on the way to the
// first frame. Rows stored without a filter inflate straight into place, where the adaptive
// filters the SVG renderer picks (averages and Paeth above all) cost a second pass over every
// byte; the files come out about as small. Opaque pictures keep no alpha channel.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

namespace {

constexpr int kChannels = 4;

struct Picture {
    png_uint_32 width = 0, height = 0;
    std::vector<png_byte> rgba;

    bool opaque() const {
        for (size_t i = kChannels - 1; i < rgba.size(); i += kChannels)
            if (rgba[i] != 0xFF) return false;
        return true;
    }
};

bool read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) {
        std::cerr << "pngpack: " << file << ": " << image.message << "\n";
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::cerr << "pngpack: " << file << ": " << image.message << "\n";
        return false;
    }
    return true;
}

bool write(const std::filesystem::path& file, const Picture& picture) {
    std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {  // libpng reports a failed write by jumping back here
        png_destroy_write_struct(&png, &info);
        return false;
    }
    const bool opaque = picture.opaque();
    png_init_io(png, out.get());
    png_set_IHDR(png, info, picture.width, picture.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows still hold RGBA: skip the A
    for (png_uint_32 y = 0; y < picture.height; ++y)
        png_write_row(png, picture.rgba.data() + static_cast<size_t>(y) * picture.width * kChannels);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fflush(out.get()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pngpack IN.png OUT.png\n";
        return 2;
    }
    Picture picture;
    if (!read(argv[1], picture)) return 1;
    // Written aside and renamed, so an interrupted build never leaves a truncated picture that
    // looks newer than its source.
    const std::filesystem::path outPath = argv[2];
    const std::filesystem::path partial = outPath.string() + ".partial";
    std::error_code error;
    if (!write(partial, picture) || (std::filesystem::rename(partial, outPath, error), error)) {
        std::cerr << "pngpack: cannot write " << outPath << "\n";
        std::filesystem::remove(partial, error);
        return 1;
    }
    return 0;
}
