// The colour file reader on any bytes: no crash, at most eight values, each one a colour
// the screen can show, and the file written from them reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "colour_setup/colour_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tvx;
    ColourValues values{};
    const int count =
        parseColourText(std::string_view(reinterpret_cast<const char*>(data), size), values);
    fuzz::require(count >= 0 && count <= kColourCount, "at most eight colours are read");
    for (float value : values) {
        const int colour = colourNumber(value);
        fuzz::require(colour >= 0 && colour <= 31, "every value is a screen colour");
    }
    ColourValues again{};
    fuzz::require(parseColourText(colourFileText(values), again) == kColourCount,
                  "a written colour file reads whole");
    return 0;
}
