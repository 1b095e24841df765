/*
 * Sets a size on the engine's screen, then compares the keys that ScreenConfig derives from it, as
 * dotted paths or as whole keys. The result depends on the screen at the moment of the call, so
 * each size has to be set before its queries.
 */
#include "core/basic/renderer/ScreenConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineTest.h"

using kel::basic::renderer::ScreenConfig;
using kel::structure::Key;

namespace {
class ScreenConfigTest : public testsupport::EngineTest {};
}  // namespace

TEST_F(ScreenConfigTest, OrientationFollowsTheScreenAtEachCall) {
    struct Case {
        int width;
        int height;
        std::string orientation;
    };
    // The square 1000 x 1000 case fixes the tie: equal sides count as Portrait.
    const Case cases[] = {
        {1080, 1920, "Portrait"}, {1920, 1080, "Landscape"}, {1000, 1000, "Portrait"}};
    for (const Case& c : cases) {
        Engine().Screen().SetSize(c.width, c.height);
        EXPECT_EQ(ScreenConfig::Orientation().FullPath(), c.orientation) << c.width;
        EXPECT_EQ(ScreenConfig::Oriented(Key("Dialogs")).FullPath(), "Dialogs." + c.orientation);
        EXPECT_EQ(ScreenConfig::Configured(Key("Main")).FullPath(),
                  "Main." + c.orientation + ".Touch");
    }
}

TEST_F(ScreenConfigTest, ConfiguredKeysAreFlatKeysOfTheJoinedPath) {
    Engine().Screen().SetSize(1920, 1080);
    const Key configured = ScreenConfig::Configured(Key("Level1"));
    // The joined path is one name with dots in it, not a chain of namespaces.
    EXPECT_FALSE(configured.Namespace().HasValue());
    EXPECT_EQ(configured, Key("Level1.Landscape.Touch"));
    EXPECT_EQ(ScreenConfig::Oriented(Key("", Key())), ScreenConfig::Keys().Landscape);
    // A namespace of the incoming key is put in front, before the name and the orientation.
    EXPECT_EQ(ScreenConfig::Oriented(Key("Dialogs", Key("UI"))).FullPath(), "UI.Dialogs.Landscape");
    EXPECT_EQ(ScreenConfig::InputType(), ScreenConfig::Keys().Touch);
}
