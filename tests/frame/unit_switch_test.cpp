/*
 * Tests switchUnits and setUnitLabels. A switch toggles the feet flag, converts the design's
 * lengths and rewrites TVXD.INF with the units flag and the adapter code. A write that fails
 * leaves the old file whole and shows a message on the file-message row, while the switch still
 * holds in memory. The labels are checked for both units.
 */
#include "frame/unit_switch.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "files/file_messages.h"
#include "menu_test_support.h"
#include "support/temp_folder.h"

namespace tvx {
namespace {

TEST(Units, SwitchingUnitsTwiceRewritesTheSetupFileEachTime) {
    test::TempFolder folder;
    Tvx tvx;
    tvx.environment.folder = folder.path();
    tvx.state.adapterCode = 12;
    tvx.design.elementCount = 3;
    tvx.design.elementLength[1] = 10.3f;
    switchUnits(tvx);
    EXPECT_EQ(tvx.state.unitsFeet, 1);
    EXPECT_TRUE(tvx.state.dataInFeet);
    EXPECT_NEAR(tvx.design.elementLength[1], 10.3 * 3.2808399, 1e-5);
    // The set-up file holds the units flag, then the adapter code, each padded with spaces and
    // ending in CR LF; 10.3 m has become about 33.79 ft.
    EXPECT_EQ(folder.read("TVXD.INF"), " 1 \r\n 12 \r\n");
    switchUnits(tvx);
    EXPECT_EQ(tvx.state.unitsFeet, 0);
    EXPECT_FALSE(tvx.state.dataInFeet);
    EXPECT_NEAR(tvx.design.elementLength[1], 10.3, 1e-5);
    EXPECT_EQ(folder.read("TVXD.INF"), " 0 \r\n 12 \r\n");
}

// Files limited to 4 bytes while `work` runs, so every write fails as on a full disk.
template <typename Work>
void withFullDisk(Work work) {
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the process; with the signal
    // ignored, the write just fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit small = before;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    // The old limit comes back on both the normal and the exception path, so later tests and the
    // temp folder cleanup never run under a 4-byte cap.
    try {
        work();
    } catch (...) {
        setrlimit(RLIMIT_FSIZE, &before);
        throw;
    }
    setrlimit(RLIMIT_FSIZE, &before);
}

// A full disk (or a read-only folder) keeps the old TVXD.INF whole and says so where
// the file messages stand, waiting for a key; the switch holds for this run.
TEST(Units, SetupFileThatCannotBeRewrittenStaysWholeAndIsReported) {
    // The setup-file message must be as long as the general cannot-save message, whose place on
    // row 24 the test checks.
    static_assert(kSetupNotSaved.size() == kCannotSaveFile.size());
    testing::DesignerRun run;
    run.tvx.state.modeCode = EntryMode::manual;
    // F2 then C switches units from the menu; the run's folder starts metric, with " 0 \r\n 12
    // \r\n".
    run.press(keys::F2).type("C");
    withFullDisk([&] { EXPECT_FALSE(run.runForm()); });
    EXPECT_EQ(run.folder.read("TVXD.INF"), " 0 \r\n 12 \r\n");
    // The file still says metric, but this run has switched to feet.
    EXPECT_EQ(run.tvx.state.unitsFeet, 1);
    EXPECT_TRUE(run.shows(24, 32, std::string(kSetupNotSaved))) << run.screen.rowText(24);
    EXPECT_EQ(run.screen.beepCount(), 1u);
    // Only TVXD.INF is left, so a failed write leaves no partial or scratch file beside it.
    for (const auto& entry : std::filesystem::directory_iterator(run.folder.path()))
        EXPECT_EQ(entry.path().filename(), "TVXD.INF") << entry.path();

    test::TempFolder folder;  // and switchUnits itself reports the failure
    folder.write("TVXD.INF", " 1 \r\n 12 \r\n");
    Tvx tvx;
    tvx.environment.folder = folder.path();
    tvx.state.unitsFeet = 1;
    tvx.state.adapterCode = 12;
    withFullDisk([&] { EXPECT_FALSE(switchUnits(tvx)); });
    EXPECT_EQ(folder.read("TVXD.INF"), " 1 \r\n 12 \r\n");
    // The failed call still toggled the units to metric, so this call switches back to feet and
    // writes exactly the text the file already held.
    EXPECT_TRUE(switchUnits(tvx));
    EXPECT_EQ(folder.read("TVXD.INF"), " 1 \r\n 12 \r\n");
}

TEST(Units, LabelsFollowTheUnits) {
    Tvx tvx;
    tvx.state.unitsFeet = 1;
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    EXPECT_EQ(tvx.labels.lengthUnit, "{Ft.} ");
    EXPECT_EQ(tvx.labels.diameterUnit, "{In.} ");
    EXPECT_EQ(tvx.labels.spacingSuffix, " SP {Ft.}");
    EXPECT_EQ(tvx.labels.lengthSuffix, " LEN {Ft.}");
    EXPECT_EQ(tvx.labels.unitsName, " Ft/in");
    EXPECT_EQ(tvx.labels.reflectorLengthLabel, "REFLECTOR LENGTH.............. {Ft.} ");
    EXPECT_EQ(tvx.labels.diameterLabel, "EL DIAM {In.} ");
    tvx.state.unitsFeet = 0;
    setUnitLabels(tvx.labels, tvx.state.unitsFeet != 0);
    EXPECT_EQ(tvx.labels.lengthUnit, "{ m } ");
    EXPECT_EQ(tvx.labels.diameterUnit, "{mm }");
    EXPECT_EQ(tvx.labels.spacingSuffix, " SP { m }");
    EXPECT_EQ(tvx.labels.lengthSuffix, " LEN { m }");
    EXPECT_EQ(tvx.labels.unitsName, "Metric");
    EXPECT_EQ(tvx.labels.frequencyLabel, "OPERATING FREQUENCY........... {MHz} ");
    EXPECT_EQ(tvx.labels.fedLengthLabel, "FED ELEMENT LENGTH............ { m } ");
    EXPECT_EQ(tvx.labels.reflectorSpacingLabel, "REFLECTOR SPACING............. { m } ");
    EXPECT_EQ(tvx.labels.directorCountLabel, "#of DIRECTORS");
    EXPECT_EQ(tvx.labels.diameterLabel, "EL DIAM {mm }");
}

}  // namespace
}  // namespace tvx
