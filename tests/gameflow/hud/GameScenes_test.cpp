// The scenes of a match: "Level1" without a stored configuration goes back to "Main"; with one
// against the computer, the level's entry loads, pushes "GameUI" and starts the match over the
// "GameUI" scene's in-game UI: the HUD and the mini map (built over the level, marked with the
// match's players, showing each side's nodes and the selection to the person at its turns) are
// shown, the person plays by the HUD's buttons, the computer answers, and the match runs to the
// end dialog, whose return pushes "Main".

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/map/Keys.h"
#include "battlefield/support/SkirmishFixture.h"
#include "content/ContentUITest.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/hud/GameUISceneEntry.h"
#include "gameflow/hud/HudFixture.h"
#include "gameflow/hud/scenes/BattlefieldLayout.h"
#include "gameflow/hud/scenes/GameScenes.h"
#include "gameflow/hud/scenes/TargetViewLayout.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/minimap/engine/MiniMapKBehavior.h"
#include "mechanics/input/IInputSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/VirtualCamera.h"
#include "platform/engine/WorldShape.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"

// After the battlefield's headers: it brings kel::game::ui, which they would take for kel::ui.
#include "gameflow/hud/GameShownUI.h"

namespace {

using contenttest::Release;
using gameflowtest::Mission;
using kel::structure::Key;
using vandrel::hud::GameUISceneEntry;
using vandrel::level::LevelSceneEntry;
using MissionPlayer = vandrel::missionsystem::AbstractMission::MissionPlayer;

class GameScenes : public gameflowtest::GameflowTest {
protected:
    // Loads the scene by name (registered with the match's scenes) and gives its entry.
    template <class Entry>
    Entry* Open(const char* a_scene) {
        vandrel::hud::scenes::RegisterMatchScenes(Engine());
        const auto load =
            Engine().Scenes().LoadSceneAsync(a_scene, platform::LoadSceneMode::Additive);
        EXPECT_TRUE(StepUntil([&] { return load->IsDone(); }, 10)) << a_scene;
        return Engine().FindObjectOfType<Entry>();
    }

    // Loads "Level1" and gives its level (beside the fixture's own), set up for two players;
    // none when it is missing.
    kel::game::map::Level* OpenLevel() {
        if (Open<LevelSceneEntry>("Level1") == nullptr) {
            return nullptr;
        }
        kel::game::map::Level* level = nullptr;
        for (auto* candidate : Engine().FindObjectsOfType<kel::game::map::Level>()) {
            level = candidate != &Map().Level() ? candidate : level;
        }
        if (level != nullptr) {
            level->Init(kel::game::map::engine::TwoPlayerGameConfiguration());
        }
        return level;
    }

    // Every occupied node shows, to the player, whose it is: the selected node (the input's
    // current one) in the selected colour, the player's own in the player colour (yellow), the
    // other side's in the enemy colour (red); the selected node and one of the other side's
    // are among them.
    void ShowsTheSidesTo(const vandrel::minimap::engine::MiniMapKBehavior& a_map,
                         const kel::game::unit::FactionPtr& a_player,
                         const kel::game::input::IInputSystem& a_input, const char* a_when) {
        SCOPED_TRACE(a_when);
        const platform::Color player{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
        const platform::Color enemy{1.0F, 0.0F, 0.0F, 1.0F};
        const platform::Color selected{0.0F, 0.8F, 1.0F, 1.0F};
        bool selectedShown = false;
        int other = 0;
        for (kel::game::map::Lane* lane : Map().Level().Lanes()) {
            for (kel::game::map::Node* node : lane->Nodes()) {
                const kel::game::map::NodeSlot* slot = node->FirstOccupied();
                const platform::ImageWidget* image = a_map.NodeImage(node);
                ASSERT_NE(image, nullptr) << node->Id().FullPath();
                if (slot == nullptr) {
                    continue;
                }
                const bool mine = slot->Actor()->Faction() == a_player;
                const bool current = node == a_input.CurrentNode();
                const platform::Color expected = current ? selected : mine ? player : enemy;
                selectedShown = selectedShown || current;
                other += !current && !mine ? 1 : 0;
                EXPECT_FLOAT_EQ(image->GetColor().r, expected.r) << node->Id().FullPath();
                EXPECT_FLOAT_EQ(image->GetColor().g, expected.g) << node->Id().FullPath();
                EXPECT_FLOAT_EQ(image->GetColor().b, expected.b) << node->Id().FullPath();
            }
        }
        EXPECT_TRUE(selectedShown);
        EXPECT_GT(other, 0);
    }

    std::shared_ptr<contenttest::RecordingScenes> scenes =
        std::make_shared<contenttest::RecordingScenes>();
    kel::scene::InstalledSceneRequests::Scope installedScenes{{scenes.get(), scenes}};
    std::shared_ptr<hudtest::WhiteColors> colors = std::make_shared<hudtest::WhiteColors>();
    kel::ui::InstalledColorTable::Scope installedColors{{colors.get(), colors}};
};

TEST_F(GameScenes, WithoutAStoredConfigurationTheLevelGoesBackToMainAndLoadsNothing) {
    auto* level = Open<LevelSceneEntry>("Level1");
    ASSERT_NE(level, nullptr);
    const auto load = level->Load();
    EXPECT_TRUE(load->Completed());
    EXPECT_EQ(scenes->requests, std::vector<std::string>{"push Main configured single"});
    EXPECT_EQ(level->Controller(), nullptr);
}

// The lane map of "Level1" holds every start position of the stored match's map: the lobby's
// map starts its second player at node 6 of lane 1.
TEST_F(GameScenes, TheLevelsLanesHoldEveryStartOfTheStoredMatch) {
    using kel::game::map::Position;
    const struct {
        const char* what;
        std::vector<Position> starts;  // none: no configuration stored
        std::size_t nodes;
    } cases[] = {
        {"no stored match", {}, 5},
        {"starts within the lane map", {Position(1, 0, 0), Position(1, 4, 0)}, 5},
        {"a start at node 6", {Position(1, 0, 0), Position(1, 6, 0)}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.starts.empty()) {
            Store(Configure(
                Mission({MissionPlayer{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}),
                std::make_shared<kel::game::map::MapConfiguration>(2, 100, Position(3, 6, 4),
                                                                   c.starts, 30.0F)));
        }
        ASSERT_NE(Open<LevelSceneEntry>("Level1"), nullptr);
        // The lanes of the scene's map, beside the fixture's own.
        const auto fixtureLanes = Map().Level().Lanes();
        std::size_t lanes = 0;
        for (const auto* lane : Engine().FindObjectsOfType<kel::game::map::Lane>()) {
            if (std::find(fixtureLanes.begin(), fixtureLanes.end(), lane) == fixtureLanes.end()) {
                ++lanes;
                EXPECT_EQ(lane->Nodes().size(), c.nodes) << lane->Name();
            }
        }
        EXPECT_EQ(lanes, 3U);
        (void)Engine().Scenes().UnloadSceneAsync("Level1");
        StepFrames(2);
    }
}

// "Level1" spreads its map on the ground under its cameras: lanes side by side, nodes along each
// lane with the entries before and after, slots side by side on their node, each node and slot
// outlined; the camera mode system moves the main camera: a slot's own camera sees the lane
// ahead up to the other side's start (its nodes' outlines apart) between the action bar and the
// top bar (turned with the slots for the side facing Backward), the overview rig stands at the
// shown node and glides to the next one shown, and the single-target camera stands at its target.
TEST_F(GameScenes, TheLevelIsSpreadOnTheGroundUnderTheCamerasItsCameraSystemMoves) {
    namespace hudscenes = vandrel::hud::scenes;
    using kel::game::map::NodeSlot;
    using platform::Vector3;
    const auto near = [](Vector3 a_actual, Vector3 a_expected, const std::string& a_what) {
        EXPECT_NEAR(a_actual.x, a_expected.x, 1e-3F) << a_what;
        EXPECT_NEAR(a_actual.y, a_expected.y, 1e-3F) << a_what;
        EXPECT_NEAR(a_actual.z, a_expected.z, 1e-3F) << a_what;
    };
    kel::game::map::Level* level = OpenLevel();
    ASSERT_NE(level, nullptr);
    const auto& spacing = hudscenes::kBattlefieldSpacing;
    const auto lanes = level->Lanes();
    ASSERT_EQ(lanes.size(), 3U);
    for (std::size_t l = 0; l < lanes.size(); ++l) {
        const float x = (static_cast<float>(l) - 1.0F) * spacing.lane;
        const auto nodes = lanes[l]->Nodes();
        ASSERT_EQ(nodes.size(), 5U);
        std::vector<kel::game::map::Node*> all{lanes[l]->BeginEntryNode()};
        all.insert(all.end(), nodes.begin(), nodes.end());
        all.push_back(lanes[l]->EndEntryNode());
        for (std::size_t n = 0; n < all.size(); ++n) {
            const std::string what = all[n]->Id().FullPath();
            const float z = (static_cast<float>(n) - 1.0F) * spacing.node;
            near(all[n]->Object().Position(), {x, 0.0F, z}, what);
            const auto* outline = all[n]->Object().GetBehavior<platform::WorldShape>();
            ASSERT_NE(outline, nullptr) << what;
            EXPECT_TRUE(outline->IsActiveAndEnabled()) << what;
            const auto slots = all[n]->NodeSlots();
            ASSERT_EQ(slots.size(), 3U) << what;
            for (std::size_t s = 0; s < slots.size(); ++s) {
                const float sx = x + (static_cast<float>(s) - 1.0F) * spacing.slot;
                near(slots[s]->Object().Position(), {sx, 0.0F, z}, what);
                EXPECT_NE(slots[s]->Object().GetBehavior<platform::WorldShape>(), nullptr) << what;
                const auto* camera =
                    slots[s]->Object().GetBehaviorInChildren<platform::VirtualCamera>(true);
                ASSERT_NE(camera, nullptr) << what;
                EXPECT_FALSE(camera->IsLive()) << what << ": shown only when its slot is";
            }
        }
    }

    auto* cameras = Engine().FindObjectOfType<kel::game::map::engine::CameraModeSystem>();
    const platform::Camera* main = Engine().MainCamera();
    ASSERT_NE(cameras, nullptr);
    ASSERT_NE(main, nullptr);
    const auto onScreen = [&](const kel::game::map::Node* a_node, const char* a_what) {
        // Between the top of the action bar and the bottom of the top bar, inside the width.
        const Vector3 screen = main->WorldToScreenPoint(a_node->Object().Position());
        const auto height = static_cast<float>(Engine().Screen().Height());
        EXPECT_GT(screen.z, 0.0F) << a_what;
        EXPECT_GT(screen.x, 0.0F) << a_what;
        EXPECT_LT(screen.x, static_cast<float>(Engine().Screen().Width())) << a_what;
        EXPECT_GT(screen.y, height * 150.0F / 600.0F) << a_what;
        EXPECT_LT(screen.y, height * 500.0F / 600.0F) << a_what;
        return screen;
    };

    // The slot's camera: the own start near, the lane ahead to the other side's start above it,
    // every lane in sight.
    NodeSlot* start = lanes[1]->Nodes()[0]->NodeSlots()[1];
    cameras->ShowNodeSlot(start);
    StepFrames(1);
    near(main->Object().Position(), start->Object().Position() + hudscenes::kSlotCameraOffset,
         "the slot's camera");
    const Vector3 own = onScreen(lanes[1]->Nodes()[0], "the own start");
    const Vector3 other = onScreen(lanes[1]->Nodes()[4], "the other side's start");
    EXPECT_GT(other.y, own.y) << "the lane runs up the screen";
    onScreen(lanes[0]->Nodes()[0], "the left lane");
    onScreen(lanes[2]->Nodes()[0], "the right lane");
    // The outlines of the lane's nodes, facing the screen, stay apart up to the other start.
    for (std::size_t n = 0; n + 1 < 5; ++n) {
        const Vector3 here = main->WorldToScreenPoint(lanes[1]->Nodes()[n]->Object().Position());
        const Vector3 next =
            main->WorldToScreenPoint(lanes[1]->Nodes()[n + 1]->Object().Position());
        const auto pixels = [&](const Vector3& a_screen) {
            return hudscenes::kNodeShapeSize * static_cast<float>(Engine().Screen().Height()) *
                   0.5F / (a_screen.z * std::tan(main->FieldOfView() * 3.14159265F / 360.0F));
        };
        EXPECT_GT(next.y - here.y, (pixels(here) + pixels(next)) * 0.5F) << "node " << n;
    }

    // The other side's slots turn with it (facing Backward): its start's camera sees the lane
    // run up the screen towards node 0.
    level->TurnNodeSlotsForPlayer(kel::game::map::engine::Player1());
    cameras->ShowNodeSlot(lanes[1]->Nodes()[4]->NodeSlots()[1]);
    StepFrames(1);
    const Vector3 otherStart = onScreen(lanes[1]->Nodes()[4], "the other side's own start");
    EXPECT_GT(onScreen(lanes[1]->Nodes()[0], "the first side's start").y, otherStart.y)
        << "the turned lane runs up the screen";
    level->TurnNodeSlotsForPlayer(kel::game::map::engine::Player0());
    cameras->ShowNodeSlot(start);

    // The overview: the rig at the shown node, then gliding to the next one shown.
    cameras->OverviewCameraMode(kel::game::map::Keys::Direction().Forward);
    StepFrames(1);
    EXPECT_EQ(cameras->CameraMode(), kel::game::map::engine::CameraModeSystem::Mode::Overview);
    near(main->Object().Position(),
         lanes[1]->Nodes()[0]->Object().Position() + hudscenes::kOverviewCameraOffset,
         "the overview camera");
    cameras->ShowNodeSlot(lanes[1]->Nodes()[2]->NodeSlots()[0]);
    EXPECT_TRUE(StepUntil(
        [&] {
            return platform::Distance(cameras->OverviewCamera()->Position(),
                                      lanes[1]->Nodes()[2]->Object().Position()) < 0.5F;
        },
        600))
        << "the rig glides to the node shown";
    StepFrames(1);
    EXPECT_GT(main->Object().Position().z, hudscenes::kOverviewCameraOffset.z + spacing.node)
        << "the main camera went along";

    // The single target: its camera over the target; back to the slot cameras.
    cameras->ShowSingleTarget(&lanes[2]->Nodes()[3]->Object(),
                              kel::game::map::Keys::Direction().Forward);
    StepFrames(1);
    near(main->Object().Position(),
         lanes[2]->Nodes()[3]->Object().Position() + hudscenes::kSlotCameraOffset,
         "the single-target camera");
    cameras->NodeCameraMode();
    StepFrames(1);
    near(main->Object().Position(),
         lanes[1]->Nodes()[2]->NodeSlots()[0]->Object().Position() + hudscenes::kSlotCameraOffset,
         "the shown slot's camera again");
}

// At the first turn the slot's camera of the first player's start shows every lane whole, up to
// the far entry of the longest lane the level grows (the lobby's map: seven nodes), each node's
// outline on the screen and clear of every piece of the HUD, of the mini map and of the shown
// UI's button area where the function bar's buttons stand; on the engine's wide screen, so the
// pieces stand at their corners of a canvas wider than the one they are laid out on. Each target
// view can be tapped where its target stands, the nodes' views and the units' apart.
TEST_F(GameScenes, AtTheFirstTurnEveryLaneShowsWholeClearOfTheHud) {
    namespace hudscenes = vandrel::hud::scenes;
    using kel::game::map::Position;
    const auto shows = hudtest::StartGameShownUI(Engine());
    ASSERT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
    Store(Configure(
        Mission({MissionPlayer{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}),
        std::make_shared<kel::game::map::MapConfiguration>(
            2, 100, Position(3, 6, 4), std::vector<Position>{Position(1, 0, 0), Position(1, 6, 0)},
            30.0F)));
    ASSERT_NE(Open<GameUISceneEntry>("GameUI"), nullptr);
    kel::game::map::Level* level = OpenLevel();
    ASSERT_NE(level, nullptr);
    auto* cameras = Engine().FindObjectOfType<kel::game::map::engine::CameraModeSystem>();
    ASSERT_NE(cameras, nullptr);
    const auto lanes = level->Lanes();
    ASSERT_EQ(lanes.size(), 3U);
    ASSERT_EQ(lanes[1]->Nodes().size(), 7U);
    cameras->ShowNodeSlot(lanes[1]->Nodes()[0]->NodeSlots()[0]);
    StepFrames(1);
    const platform::Camera* main = Engine().MainCamera();
    ASSERT_NE(main, nullptr);

    const char* const kPieces[] = {"BackButton",     "PlayerNameLabel", "RoundTimeLeftLabel",
                                   "RadViewFrame",   "ActionBarFrame",  "LevelUpButton",
                                   "MiniMap",        "ButtonArea"};
    std::vector<std::pair<std::string, platform::Rect>> pieces;
    for (const auto* rect : Engine().FindObjectsOfType<platform::RectTransform>()) {
        for (const char* name : kPieces) {
            if (rect->Object().Name() == name && rect->Object().ActiveInHierarchy()) {
                pieces.emplace_back(name, rect->ScreenRect());
            }
        }
    }
    ASSERT_EQ(pieces.size(), std::size(kPieces));
    const auto width = static_cast<float>(Engine().Screen().Width());
    const auto height = static_cast<float>(Engine().Screen().Height());
    {
        // The level-up button stands over the right end of the shown UI's button area, which
        // keeps its place from the bottom edge's middle.
        const auto rectOf = [&pieces](const std::string& a_name) {
            for (const auto& piece : pieces) {
                if (piece.first == a_name) {
                    return piece.second;
                }
            }
            return platform::Rect{};
        };
        const platform::Rect levelUp = rectOf("LevelUpButton");
        const platform::Rect area = rectOf("ButtonArea");
        const float scale = std::min(width / 800.0F, height / 600.0F);
        EXPECT_NEAR(levelUp.Right(), area.Right(), 4.0F * scale);
        EXPECT_GE(levelUp.y, area.Top());
    }
    for (const auto* lane : lanes) {
        std::vector<const kel::game::map::Node*> nodes{lane->BeginEntryNode()};
        for (const auto* node : lane->Nodes()) {
            nodes.push_back(node);
        }
        nodes.push_back(lane->EndEntryNode());
        for (const auto* node : nodes) {
            ASSERT_NE(node, nullptr);
            const std::string what = node->Id().FullPath();
            const platform::Vector3 centre = main->WorldToScreenPoint(node->Object().Position());
            ASSERT_GT(centre.z, 0.0F) << what;
            const float side = hudscenes::kNodeShapeSize * height * 0.5F /
                               (centre.z * std::tan(main->FieldOfView() * 3.14159265F / 360.0F));
            const platform::Rect outline{centre.x - side / 2.0F, centre.y - side / 2.0F, side,
                                         side};
            EXPECT_GE(outline.x, 0.0F) << what;
            EXPECT_GE(outline.y, 0.0F) << what;
            EXPECT_LE(outline.Right(), width) << what;
            EXPECT_LE(outline.Top(), height) << what;
            for (const auto& [name, piece] : pieces) {
                EXPECT_FALSE(outline.x < piece.Right() && piece.x < outline.Right() &&
                             outline.y < piece.Top() && piece.y < outline.Top())
                    << what << " lies under " << name;
            }
        }
    }

    // Each target is tapped where it stands, even at the far end: no view reaches the middle
    // of the next one's target (the next slot of a node, the next node of a lane, the same node
    // of the next lane). The views' sizes are in the canvas's units.
    const float scale = std::min(width / 800.0F, height / 600.0F);
    const auto at = [&](const kel::game::map::Node* a_node, std::size_t a_slot) {
        const platform::Vector3 point =
            main->WorldToScreenPoint(a_node->NodeSlots()[a_slot]->Object().Position());
        return platform::Vector2{point.x, point.y};
    };
    const auto middle = [&](const kel::game::map::Node* a_node) {
        const platform::Vector3 point = main->WorldToScreenPoint(a_node->Object().Position());
        return platform::Vector2{point.x, point.y};
    };
    for (std::size_t n = 0; n < 7; ++n) {
        const auto* node = lanes[0]->Nodes()[n];
        const std::string what = node->Id().FullPath();
        EXPECT_GT(at(node, 1).x - at(node, 0).x, vandrel::hud::scenes::kUnitTargetViewSize * scale / 2.0F)
            << what << ": the units of a node";
        EXPECT_GT(middle(lanes[1]->Nodes()[n]).x - middle(node).x,
                  vandrel::hud::scenes::kTargetViewWidth * scale / 2.0F)
            << what << ": the nodes of two lanes";
        if (n + 1 < 7) {
            EXPECT_GT(middle(lanes[0]->Nodes()[n + 1]).y - middle(node).y,
                      vandrel::hud::scenes::kTargetRow.height * scale / 2.0F)
                << what << ": the nodes of a lane";
        }
    }
}

TEST_F(GameScenes, AStoredMatchAgainstTheComputerIsPlayedOnTheHudToTheEndDialog) {
    Engine().Random().Seed(7);
    auto configuration =
        Configure(Mission({MissionPlayer{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}));
    for (const auto& deck : Scene().DeckStore()->DeckConfigurations()) {
        if (deck->ConfigId() == DeckId(Key("Council"))) {
            configuration->Players()[0]->SetDeck(deck, nullptr);
        }
    }
    Store(configuration);
    auto* gameUI = Open<GameUISceneEntry>("GameUI");
    ASSERT_NE(gameUI, nullptr);
    // The level plays on the fixture's map and loader: the entry of the scene "Level1" as its
    // builder sets it up, over them.
    auto* level = Engine().CreateObject("LevelSceneEntry")->AddBehavior<LevelSceneEntry>();
    level->SetLevel(&Map().Level());
    level->SetUnitLoader(Loader());
    auto* cameras = battlefieldtest::MakeCameras(Map().Level());
    level->SetGameUISource(
        [gameUI, cameras]() -> std::shared_ptr<vandrel::level::IGameUIController> {
            return gameUI->GameUI(cameras, nullptr);
        });
    const auto load = level->Load();
    ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 200));
    ASSERT_NE(level->Controller(), nullptr);
    EXPECT_EQ(scenes->requests, std::vector<std::string>{"push GameUI configured additive"});
    EXPECT_EQ(level->Controller()->GetState(), vandrel::level::GameController::State::Running);

    const auto& ui = *gameUI->MadeUI();
    const auto& window = *ui.Hud()->Window();
    const auto person = level->Controller()->PlayerInputs()[0]->Player();
    EXPECT_EQ(window.PlayerNameLabel()->Text(), person->Id().FullPath()) << "the HUD is shown";

    // The mini map is built over the level: a column per lane, then the number column with the
    // last player's marker on top and the first player's at the bottom.
    const auto* miniMap = Engine().FindObjectOfType<vandrel::minimap::engine::MiniMapKBehavior>();
    ASSERT_NE(miniMap, nullptr);
    const std::size_t lanes = Map().Level().Lanes().size();
    ASSERT_EQ(miniMap->LaneLayouts().size(), lanes);
    const auto initial = [](const auto& a_player) {
        return a_player->PlayerId().FullPath().substr(0, 1);
    };
    const auto marker = [](const platform::Ref<platform::SceneObject>& a_entry) {
        return a_entry->GetBehaviorInChildren<platform::TextWidget>(true)->Text();
    };
    ASSERT_GE(miniMap->NodeNumbers().size(), 2U);
    EXPECT_EQ(marker(miniMap->NodeNumbers().front()), initial(configuration->Players().back()));
    EXPECT_EQ(marker(miniMap->NodeNumbers().back()), initial(configuration->Players().front()));
    EXPECT_EQ(miniMap->ActiveDirection(), person->Configuration()->ForwardDirection());
    EXPECT_EQ(miniMap->LaneLayouts().front()->SiblingIndex(), 0U);
    const auto& input = *level->Controller()->PlayerInputs()[0];
    ShowsTheSidesTo(*miniMap, person, input, "the person's first turn");
    bool followed = false;

    // The person builds a unit with the HUD's build button and card, then skips through the
    // turns; the computer plays between them, until a hero falls.
    Release(*window.ButtonFunctionBar()->BuildUnitButton());
    ASSERT_FALSE(window.BuildUnitFrame()->BuildCards().empty());
    const auto card = window.BuildUnitFrame()->BuildCards().front();
    Release(*card->SelectButton());
    const std::size_t built = person->BuildUnits().Count();
    contenttest::Swipe(*card->DragButton());
    StepFrames(2);
    EXPECT_EQ(person->BuildUnits().Count(), built + 1);
    const auto& controller = *ui.Controller();
    for (int i = 0; i < 3000 && !controller.Ended(); ++i) {
        if (level->Controller()->RoundSystem()->ActivePlayer() == person) {
            if (const auto rad = window.RadViewFrame()->GenerateDragButton()) {
                contenttest::Swipe(*rad);
            }
            Release(*window.ActionBar()->SkipButton());
        }
        const auto& rounds = *level->Controller()->RoundSystem();
        if (!followed && rounds.TurnsBegun() > 2 && rounds.ActivePlayer() == person) {
            followed = true;
            ShowsTheSidesTo(*miniMap, person, input, "the person's next turn");
        }
        StepFrames(1);
    }
    ASSERT_TRUE(controller.Ended()) << "a hero fell";
    EXPECT_TRUE(followed) << "the computer played a turn";
    const auto dialog = ui.Hud()->EndDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ObjectEnabled());
    const auto* endView = Engine().FindObjectOfType<vandrel::hud::engine::GameEndDialogKBehavior>();
    ASSERT_NE(endView, nullptr);
    EXPECT_EQ(endView->KComponent(), dialog);
    EXPECT_TRUE(endView->Object().ActiveInHierarchy()) << "the end dialog is shown";
    Release(*dialog->ApplyButton());
    EXPECT_EQ(scenes->requests.back(), "push Main configured single");
}

}  // namespace
