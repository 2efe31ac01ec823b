// Graphics screens for terminals that speak the kitty graphics protocol: our own PNG,
// sent in base64 chunks with replies suppressed (q=2), since a reply would arrive
// as keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/framebuffer.h"

namespace tvx {

std::string base64(std::span<const std::uint8_t> data);

// Transmits and shows the framebuffer at the cursor, leaving the cursor where it is.
std::string encodeKittyImage(const Framebuffer& framebuffer);

// Removes every image the program has shown.
std::string kittyDeleteImages();

}  // namespace tvx
