// Reading an indexed PNG picture back in tests: its size and one palette index per
// pixel.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace tvx::test {

struct PngImage {
    int width = 0;
    int height = 0;
    int colourType = -1;
    std::vector<std::uint8_t> indices;  // row by row, one per pixel

    std::uint8_t at(int x, int y) const { return indices[std::size_t(y) * width + x]; }
};

// An empty image (width 0) when the file is missing or not a PNG.
inline PngImage readPngImage(const std::filesystem::path& file) {
    PngImage image;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return image;
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, 8, in) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        std::fclose(in);
        return image;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, in);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    image.colourType = png_get_color_type(png, info);
    png_set_packing(png);  // one byte per index
    png_read_update_info(png, info);
    image.indices.resize(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, image.indices.data() + std::size_t(y) * image.width, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return image;
}

}  // namespace tvx::test
