/*
 * Hands the caller's pixel rows to libpng's simplified write API and turns a failure into a
 * message.
 */
#include "engine/render/png_writer.h"

#include <png.h>

namespace engine {

bool writePng(const std::filesystem::path& file, const void* rgba, int width, int height, int rowBytes,
              std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The stride counts 8-bit components here, so it equals the bytes per row.
    if (png_image_write_to_file(&image, file.c_str(), 0, rgba, rowBytes, nullptr)) return true;
    error = image.message;
    png_image_free(&image);
    return false;
}

}  // namespace engine
