// The design file reader on any bytes: no crash, and a design it reports as loaded holds
// only values a design may hold.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/design_file.h"
#include "files/design_values.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tvx;
    auto tvx = std::make_unique<Tvx>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const DesignFileRead read = readDesignFile(*tvx, text, &fault);
    if (read == DesignFileRead::loaded) {
        fuzz::require(!designValueFault(tvx->design), "a loaded design holds only legal values");
        // What was loaded writes out again and reads back as loaded.
        const std::string again = designFileText(tvx->design, false);
        auto copy = std::make_unique<Tvx>();
        fuzz::require(readDesignFile(*copy, again) == DesignFileRead::loaded,
                      "a loaded design's own file loads");
    }
    if (read == DesignFileRead::badValue) fuzz::require(!fault.empty(), "a refused value is named");
    return 0;
}
