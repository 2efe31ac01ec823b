// The Linux console VGA fonts (PSF1, gzip-compressed, with a Unicode table) used to
// draw text on the graphics screens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace tvx {

// A font file that is missing, unreadable or not a PSF1 font.
class ConsoleFontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An 8-pixel-wide bitmap font: one byte per glyph row, the leftmost pixel in the
// highest bit; glyphs are found by Unicode code point.
class ConsoleFont {
  public:
    ConsoleFont(int height, std::vector<std::uint8_t> bitmaps,
                std::unordered_map<char32_t, int> glyphOfCodePoint);

    int width() const { return 8; }
    int height() const { return height_; }
    int glyphCount() const { return static_cast<int>(bitmaps_.size()) / height_; }
    bool hasGlyph(char32_t codePoint) const { return glyphOf_.count(codePoint) != 0; }
    // The rows of the glyph of a code point; a character the font lacks shows as '?'.
    const std::uint8_t* glyph(char32_t codePoint) const;

  private:
    int height_;
    std::vector<std::uint8_t> bitmaps_;
    std::unordered_map<char32_t, int> glyphOf_;
};

// Where the fonts are looked for unless a caller says otherwise.
inline const std::filesystem::path kConsoleFontDirectory = "/usr/share/consolefonts";

// Reads a PSF1 file (.psf or .psf.gz). Throws ConsoleFontError.
ConsoleFont readConsoleFont(const std::filesystem::path& file);

// The VGA font with glyphs of the given height (8, 14 or 16 pixels) from a font
// directory. Throws ConsoleFontError when it is missing or broken.
std::shared_ptr<const ConsoleFont> loadVgaFont(const std::filesystem::path& directory, int height);

}  // namespace tvx
