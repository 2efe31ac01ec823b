// The taper schedule editor's sections as the dimensions sheet prints them.
#include <gtest/gtest.h>

#include <string>

#include "model/results.h"
#include "optimise/taper_editor_run.h"
#include "platform/keys.h"
#include "plots/dimensions_sheet.h"

namespace tvx::testing {
namespace {

// A report printed right after the editor shows the sections as numbers, as the same
// design loaded from its file does: no separator is left in a cell.
TEST(TaperEditor, SavedSectionsPrintAsPlainNumbers) {
    EditorRun run(1, 3);
    run.type("85").press(keys::Enter).press(keys::Right).type("180").press(keys::Enter);
    run.press(keys::Right).type("60").press(keys::Enter).press(keys::Right);
    run.press(keys::Tab).type("25").press(keys::Enter).press(keys::Right);
    run.press(keys::Tab).type("20").press(keys::Enter).press(keys::Right);
    run.press(keys::Tab).type("15").press(keys::Enter).press(keys::F10);
    ASSERT_TRUE(run.edit());
    ASSERT_TRUE(run.saved);
    const auto sheet = dimensionsSheet(run.tvx.design, Results{}, {"T", false, false});
    int sectionLines = 0;
    for (const std::string& line : sheet) {
        EXPECT_EQ(line.find(','), std::string::npos) << line;
        if (line.find("180") != std::string::npos) ++sectionLines;
    }
    EXPECT_EQ(sectionLines, 3);  // one line of sections per element
}

}  // namespace
}  // namespace tvx::testing
