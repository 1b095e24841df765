// The lobby's screens as a person opens them from the headquarters: the mission map stays
// loaded below the lobby, the lobby pushes its deck choice and hero detail
// window, and the shop (loaded before, from another screen) opens over the deck choice. Each
// must be drawn, and hit, above the screens it was opened over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/herosystem/scenes/HeroDetailWindowScene.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/missionsystem/scenes/MissionMapScene.h"
#include "headquarters/decksystem/scenes/DeckSelectionScene.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasWalk.h"
#include "support/EngineTest.h"

namespace {

class LobbyScreens : public testsupport::EngineTest {
protected:
    void Load(const std::string& a_scene) {
        const auto load =
            Engine().Scenes().LoadSceneAsync(a_scene, platform::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); })) << a_scene;
    }

    // The root canvases' names in drawing order (the last one drawn, and hit, on top).
    std::vector<std::string> DrawingOrder() {
        std::vector<std::string> names;
        for (const platform::Canvas* canvas : platform::RootCanvases(Engine())) {
            names.push_back(canvas->Object().Name());
        }
        return names;
    }
};

TEST_F(LobbyScreens, EachScreenOfTheLobbyIsDrawnAboveTheScreensItWasOpenedOver) {
    vandrel::missionsystem::scenes::RegisterMissionMapScenes(Engine());
    vandrel::iapsytem::scenes::RegisterRadBuyWindowScene(Engine());
    vandrel::lobby::scenes::RegisterMissionMapConfigurationScene(Engine());
    vandrel::decksystem::scenes::RegisterDeckSelectionScene(Engine());
    vandrel::herosystem::scenes::RegisterHeroDetailWindowScene(Engine());
    for (const char* scene : {"RadBuyWindow", "MissionMap", "MissionMapConfiguration",
                              "DeckSelection", "HeroDetailWindow"}) {
        Load(scene);
        ASSERT_FALSE(HasFatalFailure());
    }
    const std::vector<std::string> order = DrawingOrder();
    const auto at = [&order](const char* a_canvas) {
        const auto found = std::find(order.begin(), order.end(), a_canvas);
        EXPECT_NE(found, order.end()) << a_canvas << " in " << testing::PrintToString(order);
        return found - order.begin();
    };
    // Each screen, then the screens it must be drawn above.
    const struct {
        const char* screen;
        std::vector<const char*> below;
    } layers[] = {
        {"MissionMapConfigurationCanvas", {"MissionMapCanvas"}},
        {"DeckSelectionCanvas", {"MissionMapConfigurationCanvas"}},
        {"HeroDetailCanvas", {"DeckSelectionCanvas"}},
        {"RadBuyCanvas", {"DeckSelectionCanvas"}},
    };
    for (const auto& layer : layers) {
        for (const char* below : layer.below) {
            EXPECT_GT(at(layer.screen), at(below)) << layer.screen << " over " << below;
        }
    }
}

}  // namespace
