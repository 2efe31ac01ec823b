// The command line of `tvx` on any arguments (the input split at NUL bytes). Every
// argument list is given an option first, so the designer never takes over a terminal.
// The target works in a folder of its own holding one real design, so file names can
// hit; a picture's name is always out.png there, and no program is found on PATH.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/tvx_program.h"
#include "fuzz_check.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kThreeElements =
    " 14.2 \r\n 1 \r\n 25 \r\n 25 \r\n 25 \r\n 10.56338 \r\n 9.992958 \r\n 9.295775 \r\n"
    " 3.169014 \r\n 3.169014 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size && arguments.size() <= 64; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    if (arguments[0].rfind("--", 0) != 0) arguments[0] = "--" + arguments[0];
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (arguments[i - 1] == "-o") arguments[i] = "out.png";
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Lives until the fuzzer exits, which removes it.
    static const tvx::test::TempFolder folder;
    std::filesystem::current_path(folder.path());
    std::ofstream("3EL.ANT", std::ios::binary) << kThreeElements;
    ::setenv("PATH", "", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = tvx::tvxMain(argumentsOf(data, size), out, err);
    tvx::fuzz::require(status >= 0 && status <= 3, "the exit status is one the manual names");
    tvx::fuzz::require(status == 0 || !err.str().empty() || !out.str().empty(),
                       "a refusal says why");
    return 0;
}
