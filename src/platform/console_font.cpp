/*
 * Loads PSF1 console fonts. readAll inflates the file through zlib, and readConsoleFont checks the
 * header, copies out the glyph bitmaps and builds a map from code point to glyph. ConsoleFont then
 * serves glyph rows from that map, falling back to '?'. loadVgaFont builds the file name from a
 * height and shares the read font as const. Failures to open or read the file, and a bad header,
 * throw ConsoleFontError.
 */
#include "platform/console_font.h"

#include <zlib.h>

#include <array>

namespace tvx {
namespace {

constexpr std::uint8_t kMagic0 = 0x36;
constexpr std::uint8_t kMagic1 = 0x04;
constexpr std::uint8_t kMode512 = 0x01;
constexpr std::uint8_t kModeHasTable = 0x02;
constexpr std::uint8_t kModeHasSequences = 0x04;
constexpr char16_t kSequenceStart = 0xFFFE;
constexpr char16_t kEntryEnd = 0xFFFF;

// Reads the whole (possibly gzip-compressed) file; gzread passes plain files through.
std::vector<std::uint8_t> readAll(const std::filesystem::path& file) {
    gzFile in = gzopen(file.c_str(), "rb");
    if (in == nullptr) throw ConsoleFontError("cannot open font " + file.string());
    std::vector<std::uint8_t> data;
    std::array<std::uint8_t, 8192> buffer;
    int got = 0;
    // gzread returns the bytes it got, 0 at the end and a negative value on error; the loop stops
    // on either.
    while ((got = gzread(in, buffer.data(), buffer.size())) > 0) {
        data.insert(data.end(), buffer.begin(), buffer.begin() + got);
    }
    // The file is closed before the error check, so the handle is released on both paths.
    gzclose(in);
    if (got < 0) throw ConsoleFontError("cannot read font " + file.string());
    return data;
}

// The Unicode table: per glyph, code points (16-bit little-endian) up to 0xFFFF;
// after 0xFFFE come multi-character sequences, which a single character never uses.
std::unordered_map<char32_t, int> readUnicodeTable(const std::vector<std::uint8_t>& data,
                                                   std::size_t offset, int glyphs) {
    std::unordered_map<char32_t, int> table;
    int glyph = 0;
    bool inSequences = false;
    // Reading stops at a final odd byte or once every glyph's entry has ended; anything after that
    // is ignored.
    for (std::size_t i = offset; i + 1 < data.size() && glyph < glyphs; i += 2) {
        const char16_t value = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (value == kEntryEnd) {
            ++glyph;
            inSequences = false;
        } else if (value == kSequenceStart) {
            inSequences = true;
        } else if (!inSequences) {
            // emplace keeps the first glyph listed for a code point, and later duplicates are
            // dropped.
            table.emplace(value, glyph);
        }
    }
    return table;
}

}  // namespace

ConsoleFont::ConsoleFont(int height, std::vector<std::uint8_t> bitmaps,
                         std::unordered_map<char32_t, int> glyphOfCodePoint)
    : height_(height), bitmaps_(std::move(bitmaps)), glyphOf_(std::move(glyphOfCodePoint)) {}

const std::uint8_t* ConsoleFont::glyph(char32_t codePoint) const {
    auto found = glyphOf_.find(codePoint);
    if (found == glyphOf_.end()) found = glyphOf_.find(U'?');
    // When '?' is missing too, glyph 0 is used.
    const int index = found == glyphOf_.end() ? 0 : found->second;
    // Glyphs are stored back to back, height bytes each, so glyph 65 of a 16-row font starts at
    // byte 1040.
    return bitmaps_.data() + static_cast<std::size_t>(index) * height_;
}

ConsoleFont readConsoleFont(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> data = readAll(file);
    if (data.size() < 4 || data[0] != kMagic0 || data[1] != kMagic1) {
        throw ConsoleFontError("not a PSF1 font: " + file.string());
    }
    const std::uint8_t mode = data[2];
    const int height = data[3];
    // Mode bit 0x01 doubles the glyph count to 512.
    const int glyphs = (mode & kMode512) ? 512 : 256;
    const std::size_t bitmapBytes = static_cast<std::size_t>(glyphs) * height;
    // With 256 glyphs of height 16, the file needs 4 + 4096 bytes. A height of 0 is refused
    // because glyphCount divides by it.
    if (height == 0 || data.size() < 4 + bitmapBytes) {
        throw ConsoleFontError("truncated font: " + file.string());
    }
    std::vector<std::uint8_t> bitmaps(data.begin() + 4, data.begin() + 4 + bitmapBytes);
    std::unordered_map<char32_t, int> table;
    // Either table flag makes the table be read from right after the bitmaps.
    if (mode & (kModeHasTable | kModeHasSequences)) {
        table = readUnicodeTable(data, 4 + bitmapBytes, glyphs);
    } else {
        // Without a table the glyphs stand in code-page order; ASCII is all we know.
        for (char32_t c = 0x20; c < 0x7F; ++c)
            table.emplace(c, static_cast<int>(c));
    }
    return ConsoleFont(height, std::move(bitmaps), std::move(table));
}

std::shared_ptr<const ConsoleFont> loadVgaFont(const std::filesystem::path& directory, int height) {
    // Height 16 names "Uni2-VGA16.psf.gz"; the height itself is not checked here.
    const auto file = directory / ("Uni2-VGA" + std::to_string(height) + ".psf.gz");
    return std::make_shared<const ConsoleFont>(readConsoleFont(file));
}

}  // namespace tvx
