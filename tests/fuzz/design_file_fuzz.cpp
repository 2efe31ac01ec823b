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
    auto design = std::make_unique<Design>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const DesignFileRead read = readDesignFile(*design, false, text, &fault);
    if (read == DesignFileRead::loaded) {
        fuzz::require(!designValueFault(*design), "a loaded design holds only legal values");
        // What was loaded writes out again and reads back as loaded.
        const std::string again = designFileText(*design, false);
        auto copy = std::make_unique<Design>();
        fuzz::require(readDesignFile(*copy, false, again) == DesignFileRead::loaded,
                      "a loaded design's own file loads");
    }
    if (read == DesignFileRead::badValue) fuzz::require(!fault.empty(), "a refused value is named");
    return 0;
}
