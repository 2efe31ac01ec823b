// Graphics screens as indexed PNG images with the 16-colour palette: kept as files
// (snapshots) and sent to terminals that take PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace tvx {

// zlib levels: fast for images sent to the terminal, small for files kept.
constexpr int kPngFastCompression = 1;
constexpr int kPngSmallCompression = 6;

// The framebuffer as a 4-bit indexed PNG. Throws std::runtime_error if libpng fails.
std::vector<std::uint8_t> encodeIndexedPng(const Framebuffer& framebuffer,
                                           int compressionLevel = kPngFastCompression);

// Writes the PNG to a file; false when the file cannot be written.
bool writePngSnapshot(const Framebuffer& framebuffer, const std::filesystem::path& file);

}  // namespace tvx
