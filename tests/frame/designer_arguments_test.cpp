// The designer takes the colour switch and nothing else.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/tvx_program.h"

namespace tvx {
namespace {

// The designer is refused before it touches the terminal, so these run without one.
TEST(TvxCommandLine, DesignerTakesOnlyTheColourSwitch) {
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"-h"}, "tvx: unknown option -h\n"},
        {{"-"}, "tvx: unknown option -\n"},
        {{"foo"}, "tvx: unexpected argument foo\n"},
        {{"3EL.ANT"}, "tvx: unexpected argument 3EL.ANT\n"},
        {{"CC"}, "tvx: unexpected argument CC\n"},
        {{" C"}, "tvx: unexpected argument  C\n"},
        {{"C", "3EL.ANT"}, "tvx: unexpected argument 3EL.ANT\n"},
        {{"c", "c"}, "tvx: unexpected argument c\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(tvxMain(c.arguments, out, err), 2) << c.message;
        EXPECT_TRUE(err.str().starts_with(c.message)) << err.str();
        EXPECT_NE(err.str().find("Usage: tvx [C]"), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace tvx
