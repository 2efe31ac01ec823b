#include "frame/unit_switch.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(tvx.state.dataInFeet, 1);
    EXPECT_NEAR(tvx.design.elementLength[1], 10.3 * 3.2808399, 1e-5);
    EXPECT_EQ(folder.read("TVXD.INF"), " 1 \r\n 12 \r\n");
    switchUnits(tvx);
    EXPECT_EQ(tvx.state.unitsFeet, 0);
    EXPECT_EQ(tvx.state.dataInFeet, 0);
    EXPECT_NEAR(tvx.design.elementLength[1], 10.3, 1e-5);
    EXPECT_EQ(folder.read("TVXD.INF"), " 0 \r\n 12 \r\n");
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
