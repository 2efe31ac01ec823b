/*
 * Encodes a framebuffer as a 4-bit palette PNG through libpng, writing into a byte vector instead
 * of a file. encode() owns the libpng structures and the setjmp that catches libpng's errors,
 * while encodeInto() does the writing. The two public functions differ in compression level and in
 * what they do with the bytes: one returns them or throws, and the other writes them to a file.
 */
#include "platform/png_snapshot.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/atomic_file.h"

namespace tvx {
namespace {

// This is libpng's write callback: it appends each block libpng produces to the vector registered
// as the io pointer.
void appendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void noFlush(png_structp) {}

// libpng reports errors by longjmp; turning them into an exception would jump over
// C++ frames, so everything with a destructor lives outside, in encode().
void encodeInto(png_structp png, png_infop info, const Framebuffer& fb, int level,
                std::vector<std::uint8_t>& out, std::vector<png_byte>& row) {
    png_set_write_fn(png, &out, appendToVector, noFlush);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, fb.width(), fb.height(), 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i] = {kDosPalette[i].red, kDosPalette[i].green, kDosPalette[i].blue};
    }
    png_set_PLTE(png, info, palette, 16);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_write_info(png, info);
    const auto pixels = fb.pixels();
    for (int y = 0; y < fb.height(); ++y) {
        const std::uint8_t* src = pixels.data() + static_cast<std::size_t>(y) * fb.width();
        // Two pixels share a byte, with the left one in the high nibble. For an odd width the last
        // byte's low nibble is 0; for example, width 5 gives three bytes, the third holding pixel
        // 4 and a zero.
        for (int x = 0; x < fb.width(); x += 2) {
            const int right = x + 1 < fb.width() ? src[x + 1] : 0;
            row[x / 2] = static_cast<png_byte>((src[x] << 4) | right);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
}

bool encode(const Framebuffer& fb, int level, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // One byte per pixel pair. The buffer is made before setjmp, so a longjmp back here never
    // skips its destructor.
    std::vector<png_byte> row((fb.width() + 1) / 2);
    // It is volatile so that its value is reliable after a longjmp back into this frame.
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        encodeInto(png, info, fb, level, out, row);
        ok = true;
    }
    // This line is reached both on success and after a libpng error, so the structures are freed
    // either way.
    png_destroy_write_struct(&png, &info);
    return ok;
}

}  // namespace

std::vector<std::uint8_t> encodeIndexedPng(const Framebuffer& framebuffer, int compressionLevel) {
    std::vector<std::uint8_t> out;
    out.reserve(64 * 1024);
    if (!encode(framebuffer, compressionLevel, out)) {
        throw std::runtime_error("PNG encoding failed");
    }
    return out;
}

bool writePngSnapshot(const Framebuffer& framebuffer, const std::filesystem::path& file) {
    std::vector<std::uint8_t> data;
    if (!encode(framebuffer, kPngSmallCompression, data)) return false;
    // Written beside the target and renamed, so a reader never sees half an image.
    return replaceFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

}  // namespace tvx
