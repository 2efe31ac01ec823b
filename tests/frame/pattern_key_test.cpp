// F3 on the main form: the pattern plot of the design on the form, then the rebuilt
// main screen with the highlight on the frequency.
#include <gtest/gtest.h>

#include <chrono>

#include "menu_test_support.h"
#include "platform/graphics_display.h"

namespace tvx {
namespace {

struct PatternKeyRun : testing::DesignerRun {
    MemoryGraphicsSink sink;
    GraphicsDisplay display{
        sink, [] {
            GraphicsSettings settings;
            settings.presenter = {PresentMode::Symbols, std::nullopt, std::chrono::milliseconds(0)};
            return settings;
        }()};
    PatternKeyRun() { tvx.console.graphics = &display; }
};

TEST(PatternKey, F3PlotsAndEscRebuildsTheMainScreenOnTheFrequency) {
    PatternKeyRun run;
    run.readyDesign();
    run.tvx.state.formRow = 10;  // the highlight somewhere else
    run.tvx.state.formColumn = 17;
    run.press(keys::Esc);
    EXPECT_EQ(run.command(keys::F3), CommandResult::reopenField);
    EXPECT_EQ(run.sink.symbolDraws, 1);
    EXPECT_FALSE(run.display.isOpen());
    EXPECT_EQ(run.tvx.state.formRow, 4);
    EXPECT_EQ(run.tvx.state.formColumn, 41);
    EXPECT_TRUE(run.shows(24, 52, " VGA ")) << run.screen.rowText(24);
    EXPECT_TRUE(run.keyboard.empty());
    // The plot drew the design on the form.
    EXPECT_EQ(run.display.framebuffer().text(1, 1, 16), " 3  ELEMENT YAGI");
    EXPECT_EQ(run.display.framebuffer().text(3, 1, 17), "FREQ:  14.200 MHz");
}

TEST(PatternKey, NothingBeforeTheDesignIsReady) {
    PatternKeyRun run;
    EXPECT_EQ(run.command(keys::F3), CommandResult::resumeField);
    EXPECT_EQ(run.sink.symbolDraws, 0);
}

TEST(PatternKey, ADesignThatCannotBeAnalysedNeverReachesThePlot) {
    PatternKeyRun run;
    run.readyDesign();
    // A director count the analysis refuses (the form never stores one like it).
    run.tvx.design.directorCount = 40;
    run.press(keys::Enter);  // for the analysis's message
    EXPECT_EQ(run.command(keys::F3), CommandResult::reopenField);
    EXPECT_EQ(run.sink.symbolDraws, 0);
    EXPECT_TRUE(run.keyboard.empty());
}

}  // namespace
}  // namespace tvx
