// The set-up file reader on any bytes: no crash, and what it gives is a finite single.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/setup_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float unitsFeet = 0;
    const float adapter =
        tvx::parseSetupText(std::string_view(reinterpret_cast<const char*>(data), size), unitsFeet);
    tvx::fuzz::require(std::isfinite(unitsFeet) && std::isfinite(adapter),
                       "the set-up file gives finite numbers");
    return 0;
}
