// The local lobby over the shipped decks and a Council headquarters state: the sides it lists
// for Story and Hotseat, the deck choice through the deck choice window, the start button,
// and the start: one copy used up once, the configuration stored, "Level1" pushed; a copy that
// cannot be used up is logged and the match starts all the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/EmptyCommand.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "gameflow/lobby/MapConfigurationFactory.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/engine/LobbyViews.h"
#include "gameflow/lobby/scenes/MissionMapConfigurationScene.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/scenes/MissionMapScene.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "support/TestEnvironment.h"
#include "ui/ui/engine/CloseButtonKBehavior.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/GraphicalTextButtonKBehavior.h"
#include "ui/ui/engine/ImageColorizer.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::lobby::MissionMapConfigFrame;
using vandrel::missionsystem::AbstractMission;

// Drives the lobby frames as a player would, pressing buttons and picking decks, and judges the
// outcome by the scene requests that a recorder collects and by the deck stock. Faction and
// mission travel through the process-wide ConfigurationSceneTransfer, so a test stores them before
// it shows a lobby. A test that needs headquarters stock calls BuildState first and hands the
// result to Open, which builds the deck window and the lobby around it; Choose then works on that
// same window. Two tests load the lobby's real scene instead, and the plain tests at the end need
// no fixture.
class MissionLobby : public gameflowtest::GameflowTest {
protected:
    // The databases are copied in the constructor, so they are in place before a test body builds
    // a headquarters state or opens a deck window.
    MissionLobby() {
        std::filesystem::create_directories(testsupport::ResourcesFolder() / "DB");
        for (const char* image : {"CouncilUserBase", "CouncilResearch", "Translations"}) {
            // Without overwrite_existing, copy_file reports an error and throws when an earlier
            // test has already left the file in the folder.
            std::filesystem::copy_file(
                std::filesystem::path(VANDREL_PACKAGED_RESOURCES) / "DB" /
                    (std::string(image) + ".db"),
                testsupport::ResourcesFolder() / "DB" / (std::string(image) + ".db"),
                std::filesystem::copy_options::overwrite_existing);
        }
    }
    // An empty m_baseScene means that no headquarters scene is loaded, either because BuildState
    // was not called or because the test unloaded the scene itself. Otherwise the scene goes
    // first, while the engine of the base fixture can still step its unload to the end.
    void TearDown() override {
        if (!m_baseScene.empty()) {
            const auto unload = Engine().Scenes().UnloadSceneAsync(m_baseScene);
            EXPECT_TRUE(StepUntil([&unload] { return unload->IsDone(); }));
        }
        // These frames run before the base class tears down, so that work put off to a later frame
        // still finds the fixture's members and the installed scopes alive.
        StepFrames(30);
        GameflowTest::TearDown();
    }

    // Council's headquarters state, as a headquarters screen builds it.
    vandrel::base::BaseStateManagerPtr BuildState() {
        // The faction has to be in the store before LoadProgressSystem runs below, as the
        // controller is given no faction by argument.
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 Key("Council"));
        // Setting the name is what makes TearDown unload the scene, so it is set before the load
        // and not after it.
        m_baseScene = "Headquarters";
        // The scene is registered with an empty builder; its controller is added by hand once the
        // load is done. The additive load leaves the scenes that are already open in place.
        AddScene(m_baseScene, [](platform::Scene&) {});
        const auto load =
            Engine().Scenes().LoadSceneAsync(m_baseScene, platform::LoadSceneMode::Additive);
        EXPECT_TRUE(StepUntil([&load] { return load->IsDone(); }));
        auto* controller = Engine()
                               .Scenes()
                               .FindScene(m_baseScene)
                               ->CreateObject("BaseResourceController")
                               ->AddBehavior<vandrel::base::BaseResourceController>();
        (void)controller->LoadProgressSystem();
        return controller->BaseStateManager();
    }

    // The lobby shown for the mission (stored under "MissionType"), over the state (none: no
    // headquarters state).
    std::shared_ptr<MissionMapConfigFrame> Open(
        const vandrel::missionsystem::AbstractMissionPtr& a_mission,
        const vandrel::base::BaseStateManagerPtr& a_state) {
        // The frame's constructor takes a key, the window and the loader but no mission, so the
        // mission must be in the store before Show is called.
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("MissionType"),
                                                                                 a_mission);
        // The scene hands its deck store out as const while the window takes a mutable one. The
        // cast shares the same store, so no deck is copied.
        auto decks = std::const_pointer_cast<kel::game::configuration::DeckConfigurationDB>(
            Scene().DeckStore());
        // The window is kept in the fixture because the tests pick rows from it after Open has
        // returned. A null state is passed on as it is, which gives the lobby without a
        // headquarters.
        m_window = KObject::Make<vandrel::decksystem::DeckSelectionWindow>(
            Key("DeckSelectionWindow"), nullptr, decks, Loader(), nullptr, nullptr, a_state);
        auto lobby =
            KObject::Make<MissionMapConfigFrame>(Key("MissionMapConfigFrame"), m_window, Loader());
        lobby->Show();
        return lobby;
    }
    // Presses the entry's select button, then the select button of the row of the deck.
    void Choose(const vandrel::lobby::PlayerConfigListEntry& a_entry, const Key& a_deck) {
        // The entry's button comes first because it opens the window for that entry, and the rows
        // depend on the entry's faction. The loop returns right after pressing a row, so the list
        // is not walked any further once the choice has been handled.
        Release(*a_entry.SelectButton());
        for (const auto& row : m_window->Decks()) {
            if (row->DeckConfiguration()->ConfigId() == a_deck) {
                Release(*row->SelectButton());
                return;
            }
        }
        // A missing row is recorded as a failure but does not end the test, so the checks after
        // the call still run.
        ADD_FAILURE() << "no row of " << a_deck.FullPath();
    }
    // The mission carries an empty player list, yet the lobby shows two entries for it: the
    // hotseat sides do not come from that list. The faction is stored here as well, so that the
    // mission also works in a test that never calls BuildState.
    static vandrel::missionsystem::AbstractMissionPtr Hotseat() {
        kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                                 Key("Council"));
        auto none = KObject::Make<kel::basic::EmptyCommand>(Key("Mission.Hotseat"));
        return KObject::Make<vandrel::missionsystem::HotseatMission>(
            Key("Mission.Hotseat"), Key("Hotseat"), std::vector<AbstractMission::MissionPlayer>{},
            none, none, nullptr);
    }
    // Finds a Council deck other than the default one, for tests that must tell two decks of the
    // same faction apart. The key is empty when there is none, so the caller checks HasValue
    // before using it.
    Key SecondCouncilDeck() const {
        for (const auto& deck : Scene().Decks()) {
            if (deck->ConfigId() != DeckId(Key("Council")) &&
                Scene().DeckFaction(*deck) == Key("Council")) {
                return deck->ConfigId();
            }
        }
        return {};
    }
    // Copies of the deck in the state's stock.
    int Copies(const vandrel::base::BaseStateManagerPtr& a_state, const Key& a_deck) const {
        // A deck without a stock entry yields null, which counts as zero copies.
        const auto stock = a_state->DeckStockManager()->Stock(a_deck);
        return stock != nullptr ? stock->Count() : 0;
    }

    std::shared_ptr<vandrel::decksystem::DeckSelectionWindow> m_window;
    std::shared_ptr<contenttest::RecordingScenes> m_scenes =
        std::make_shared<contenttest::RecordingScenes>();
    std::shared_ptr<contenttest::WhiteColors> m_colors =
        std::make_shared<contenttest::WhiteColors>();
    // The two scopes are declared after m_scenes and m_colors because members are initialised in
    // order of declaration and destroyed in reverse: the recorder and the colours exist before
    // they are installed and outlive their installation.
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
    kel::ui::InstalledColorTable::Scope m_installedColors{{m_colors.get(), m_colors}};
    std::string m_baseScene;
};

TEST_F(MissionLobby, AStoryListsTheHumanAgainstTheAIAndStartsOnceTheHumanChoseADeck) {
    const auto state = BuildState();
    const Key council = DeckId(Key("Council"));
    // One finished copy makes the deck's row choosable. It also sets the count to 1, against which
    // the check after the choice is made.
    state->DeckStockManager()->InstantFinish(council);
    const auto lobby = Open(
        gameflowtest::Mission({{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}), state);
    EXPECT_EQ(lobby->MapDescriptionLabel()->Text(), "small\n3 LaneS\n7 NodeS\n");
    ASSERT_EQ(lobby->PlayerEntries().size(), 2U);
    const auto& human = lobby->PlayerEntries()[0];
    const auto& ai = lobby->PlayerEntries()[1];
    EXPECT_EQ(lobby->PlayerConfigListFrame()->PlayerConfigListControl()->Items(),
              (std::vector<kel::ui::UIItemPtr>{human}));
    EXPECT_EQ(lobby->EnemyConfigListFrame()->PlayerConfigListControl()->Items(),
              (std::vector<kel::ui::UIItemPtr>{ai}));
    EXPECT_EQ(human->Color(), Key("Council"));
    // An entry shows either its select part or its player area, depending on whether it has a
    // deck. The human starts without one, while the AI brings its deck with the mission and shows
    // its cards at once.
    EXPECT_TRUE(human->SelectDeckParent()->ObjectEnabled());
    EXPECT_FALSE(human->PlayerAreaParent()->ObjectEnabled());
    EXPECT_FALSE(ai->SelectDeckParent()->ObjectEnabled());
    EXPECT_TRUE(ai->PlayerAreaParent()->ObjectEnabled());
    EXPECT_FALSE(ai->DeckCards()->Items().empty());
    EXPECT_FALSE(lobby->StartGameButton()->Active());

    Choose(*human, council);
    // The press on the entry pushes the deck window over the lobby, and the press on the row pops
    // it again, so one choice leaves exactly this pair of requests.
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"push DeckSelection configured additive",
                                        "pop DeckSelection hide"}));
    EXPECT_EQ(m_window->ShownFaction(), Key("Council"));
    EXPECT_EQ(lobby->PlayerConfigurations()[0]->Deck()->ConfigId(), council);
    EXPECT_TRUE(human->PlayerAreaParent()->ObjectEnabled());
    EXPECT_TRUE(lobby->StartGameButton()->Active());
    EXPECT_EQ(lobby->StartGameButton()->Color(), Key("Color.Yellow"));
    EXPECT_EQ(Copies(state, council), 1);  // nothing used up before the start

    // Shown again, the lobby starts over with the mission's players.
    lobby->Hide();
    lobby->Show();
    // The entries are fetched from the lobby again, since human and ai refer to the list as it
    // stood before Hide and Show.
    ASSERT_EQ(lobby->PlayerEntries().size(), 2U);
    EXPECT_EQ(lobby->PlayerEntries()[0]->Color(), Key("Council"));
    EXPECT_EQ(lobby->PlayerConfigurations()[0]->Deck(), nullptr);
    EXPECT_FALSE(lobby->StartGameButton()->Active());
}

TEST_F(MissionLobby, AHotseatStartsOnceWithBothDecksAndUsesUpOneCopyOfTheFirstHumansDeck) {
    const auto state = BuildState();
    const Key first = DeckId(Key("Council"));
    const Key second = SecondCouncilDeck();
    ASSERT_TRUE(second.HasValue());
    // The stock begins with two copies of the first deck and one of the second. After the start
    // the first must have gone from 2 to 1 and the second must still be 1, which shows whose deck
    // pays and that it pays once.
    state->DeckStockManager()->InstantFinish(first);
    state->DeckStockManager()->InstantFinish(first);
    state->DeckStockManager()->InstantFinish(second);
    const auto lobby = Open(Hotseat(), state);
    ASSERT_EQ(lobby->PlayerEntries().size(), 2U);
    EXPECT_EQ(lobby->EnemyConfigListFrame()->PlayerConfigListControl()->Items().size(), 1U);

    Choose(*lobby->PlayerEntries()[0], first);
    // One deck out of two is not enough: the button stays inactive until both sides have chosen.
    EXPECT_FALSE(lobby->StartGameButton()->Active());
    Choose(*lobby->PlayerEntries()[1], first);
    Choose(*lobby->PlayerEntries()[1], second);  // the later choice holds
    EXPECT_EQ(lobby->PlayerConfigurations()[1]->Deck()->ConfigId(), second);
    ASSERT_TRUE(lobby->StartGameButton()->Active());

    // The requests made by the three choices are dropped, so that the list below holds what the
    // start alone asks for.
    m_scenes->requests.clear();
    // Two presses and a direct call make three attempts to start. A second start that got through
    // would show as another "push Level1" and as a first deck with no copies left.
    Release(*lobby->StartGameButton());
    Release(*lobby->StartGameButton());
    lobby->startGame();
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"pop DeckSelection hide",
                                                            "push Level1 unconfigured single"}));
    EXPECT_EQ(Copies(state, first), 1);
    EXPECT_EQ(Copies(state, second), 1);
    const auto stored = kel::game::generic::ConfigurationSceneTransfer::Instance()
                            ->RetrieveConfig<vandrel::configuration::GameConfigurationPtr>(
                                Key("GameConfiguration"));
    // This compares pointers: the level must receive the very configuration object that the lobby
    // holds.
    EXPECT_EQ(stored, lobby->GameConfiguration());
}

TEST_F(MissionLobby, AStartWhoseCopyCannotBeUsedUpIsLoggedAndStartsTheMatch) {
    // The field logged is a part of the expected log line, and withState decides whether a
    // headquarters state is built for the case.
    struct Case {
        const char* name;
        bool withState;
        const char* logged;
    };
    for (const Case& c : {Case{"no copy in stock", true, "none is in stock"},
                          Case{"no headquarters state", false, "no headquarters state"}}) {
        SCOPED_TRACE(c.name);
        m_scenes->requests.clear();
        // The log is cleared for each case, so a message from the case before cannot satisfy the
        // check.
        testsupport::ClearEngineLog();
        const auto state = c.withState ? BuildState() : nullptr;
        const auto lobby = Open(Hotseat(), state);
        // The choice needs a choosable row: the copy goes before the start.
        if (state != nullptr) {
            state->DeckStockManager()->InstantFinish(DeckId(Key("Council")));
        }
        for (const auto& entry : lobby->PlayerEntries()) {
            Release(*entry->SelectButton());
            // Both sides take the first row, as two players may choose the same deck. The row is
            // selected through the list itself, without a press on its button.
            m_window->DeckList()->Select(m_window->Decks().front());
        }
        if (state != nullptr) {
            // The stock goes from 0 to 1 before the choice and back to 0 here. The deck is already
            // chosen by then, so the button stays active and the start meets an empty stock.
            ASSERT_TRUE(state->DeckStockManager()->Consume(DeckId(Key("Council"))));
        }
        ASSERT_TRUE(lobby->StartGameButton()->Active());
        Release(*lobby->StartGameButton());
        EXPECT_TRUE(testsupport::EngineLogContains(c.logged));
        EXPECT_EQ(m_scenes->requests.back(), "push Level1 unconfigured single");
        // The next case must not find this headquarters scene still loaded. Clearing the name
        // keeps TearDown from unloading it a second time.
        if (!m_baseScene.empty()) {
            const auto unload = Engine().Scenes().UnloadSceneAsync(m_baseScene);
            EXPECT_TRUE(StepUntil([&unload] { return unload->IsDone(); }));
            m_baseScene.clear();
        }
    }
}

TEST_F(MissionLobby, TheSceneShowsThePlayersRowsInTheirColours) {
    vandrel::lobby::scenes::RegisterMissionMapConfigurationScene(Engine());
    const auto load = Engine().Scenes().LoadSceneAsync("MissionMapConfiguration",
                                                       platform::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); }));
    auto* entry = Engine().FindObjectOfType<vandrel::lobby::MissionMapConfigurationSceneEntry>();
    ASSERT_NE(entry, nullptr);
    // The mission is stored after the scene has loaded but before entry->Load, which is the step
    // that needs it.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        Key("MissionType"),
        gameflowtest::Mission({{Key("AIPlayerType"), Key("Vuzu"), DeckId(Key("Vuzu"))}}));
    ASSERT_TRUE(entry->Load()->Completed());
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"push DeckSelection configured additive"}));
    ASSERT_NE(entry->Frame(), nullptr);
    entry->Show();
    StepFrames(2);
    std::vector<std::string> shown;
    for (auto* row :
         Engine().FindObjectsOfType<vandrel::lobby::engine::PlayerConfigListEntryKBehavior>()) {
        // The argument true includes inactive children in the search.
        const auto* colorizer =
            row->Object().GetBehaviorInChildren<kel::ui::engine::ImageColorizer>(true);
        ASSERT_NE(colorizer, nullptr);
        shown.push_back(row->SelectableItem()->Id().FullPath() + " " +
                        colorizer->ColorKey().FullPath());
    }
    // The order in which the engine finds the rows is not part of the check, so the texts are
    // sorted before they are compared.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"AIPlayerType1 Vuzu", "HumanPlayerType0 Council"}));
    // The start button is painted in its colour: grey when shown, yellow once it can start.
    auto* colors = kel::ui::engine::ColorDB::Instance();
    // Both colours are set to known, different values, so a button that kept its old colour would
    // fail one of the two checks that follow.
    colors->SetColor(Key("GrayScale.Unselected"), {0.5F, 0.5F, 0.5F, 1.0F});
    colors->SetColor(Key("Color.Yellow"), {0.95F, 0.85F, 0.1F, 1.0F});
    const auto lobby = std::dynamic_pointer_cast<MissionMapConfigFrame>(entry->Frame());
    ASSERT_NE(lobby, nullptr);
    const auto painted = [this] {
        for (auto* start :
             Engine().FindObjectsOfType<kel::ui::engine::GraphicalTextButtonKBehavior>()) {
            if (start->Object().Name() == "StartGameButton") {
                return start->Object().GetBehavior<platform::ImageWidget>()->GetColor();
            }
        }
        return platform::Color{};
    };
    lobby->StartGameButton()->SetColor(Key("GrayScale.Unselected"));
    EXPECT_EQ(painted(), colors->FindColor(Key("GrayScale.Unselected")));
    lobby->StartGameButton()->SetColor(Key("Color.Yellow"));
    EXPECT_EQ(painted(), colors->FindColor(Key("Color.Yellow")));
    // Its close button leaves the lobby for the screen below it.
    auto* close = Engine().FindObjectOfType<kel::ui::engine::CloseButtonKBehavior>();
    ASSERT_NE(close, nullptr);
    m_scenes->requests.clear();
    // A click needs both halves, the pointer going down and coming up again.
    close->OnPointerDown({});
    close->OnPointerUp({});
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"pop MissionMapConfiguration hide"}));
    entry->Hide();
    EXPECT_FALSE(entry->Frame()->ObjectEnabled());
}

// The lobby the mission map's briefing opens is drawn over the map and takes the taps on its
// pieces, which all stand below the headquarters' top bar (the top tenth of the screen).
TEST_F(MissionLobby, TheSceneIsDrawnOverTheMissionMapAndBelowTheTopBar) {
    vandrel::missionsystem::scenes::RegisterMissionMapScenes(Engine());
    vandrel::lobby::scenes::RegisterMissionMapConfigurationScene(Engine());
    // The map is loaded before the lobby, the order in which a player reaches them, and both stay
    // loaded so that they compete for the same taps.
    for (const char* scene : {"MissionMap", "MissionMapConfiguration"}) {
        const auto load =
            Engine().Scenes().LoadSceneAsync(scene, platform::LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); })) << scene;
    }
    StepFrames(1);
    // Inactive objects are passed over, as a hidden piece has no place on the screen to check. The
    // result is null when no active object has the name.
    const auto named = [this](const std::string& a_name) -> const platform::SceneObject* {
        for (auto* rect : Engine().FindObjectsOfType<platform::RectTransform>()) {
            if (rect->Object().Name() == a_name && rect->Object().ActiveInHierarchy()) {
                return &rect->Object();
            }
        }
        return nullptr;
    };
    const platform::SceneObject* lobby = named("MissionMapConfigFrame");
    ASSERT_NE(lobby, nullptr);
    const platform::Rect screen = platform::RectTransform::ScreenRectOf(*lobby);
    for (const char* piece : {"MapLabel", "MapDescription", "PlayerListFrame",
                              "EnemyConfigListFrame", "ScrollArea", "StartGameButton",
                              "CloseButton"}) {
        const platform::SceneObject* object = named(piece);
        ASSERT_NE(object, nullptr) << piece;
        const platform::Rect rect = platform::RectTransform::ScreenRectOf(*object);
        // Screen y grows upwards, so the top edge is the larger value. On a screen at y 0 and 1000
        // high, a piece may reach up to 900.5, where the half unit allows for rounding.
        EXPECT_LE(rect.Top(), screen.y + screen.height * 0.9F + 0.5F) << piece;
        const platform::SceneObject* hit =
            Engine().Events().HitTest({rect.x + rect.width / 2.0F, rect.y + rect.height / 2.0F});
        // The tap usually lands on a child of the piece, so the walk climbs through the parents
        // until it meets the lobby. It ends at null when nothing was hit or when the hit belongs
        // to another tree, such as the map's.
        while (hit != nullptr && hit != lobby) {
            hit = hit->Parent();
        }
        EXPECT_EQ(hit, lobby) << "a tap on " << piece << " reaches the lobby";
    }
}

TEST_F(MissionLobby, TheOlderSetUpListsPlayersByHandAndStartsOnceWithAGameConfiguration) {
    using vandrel::lobby::MapConfigFrame;
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(Key("Faction"),
                                                                             Key("Council"));
    auto decks =
        std::const_pointer_cast<kel::game::configuration::DeckConfigurationDB>(Scene().DeckStore());
    m_window = KObject::Make<vandrel::decksystem::DeckSelectionWindow>(
        Key("DeckSelectionWindow"), nullptr, decks, Loader(), nullptr, nullptr, nullptr);
    const auto setUp = KObject::Make<MapConfigFrame>(Key("MapConfigFrame"), m_window, Loader());
    setUp->Show();
    EXPECT_EQ(setUp->Mode(), MapConfigFrame::MapConfigMode::MapSelection);
    ASSERT_EQ(setUp->PlayerConfigurations().size(), 1U);
    EXPECT_EQ(setUp->PlayerConfigurations()[0]->PlayerId(), Key("HumanPlayerType"));
    EXPECT_EQ(setUp->PlayerConfigurations()[0]->Color(), Key("Council"));
    EXPECT_EQ(setUp->LoadingIndicator()->Text(), "WAITING FOR PLAYERS");

    Release(*setUp->AddAIButton());
    EXPECT_EQ(m_scenes->requests.back(), "push FactionSelection unconfigured additive");
    // The recorder only notes the push and opens no faction screen, so the test delivers the
    // chosen faction itself.
    setUp->onFactionSelected(Key("Vuzu"));
    ASSERT_EQ(setUp->PlayerConfigurations().size(), 2U);
    const auto ai = setUp->PlayerConfigurations()[1];
    EXPECT_EQ(ai->PlayerId(), Key("AIPlayerType0"));
    EXPECT_EQ(ai->Color(), Key("Vuzu"));
    // Lanes have seven nodes, numbered 0 to 6, so the second player starts at the far end.
    EXPECT_EQ(ai->StartPosition().NodeIndex, 6);
    EXPECT_EQ(setUp->Mode(), MapConfigFrame::MapConfigMode::PlayerConfiguration);
    EXPECT_EQ(setUp->LoadingIndicator()->Text(), "SELECT DECK");
    // A third player has no colour or start position.
    EXPECT_EQ(setUp->addPlayer(Key("NetworkPlayerType"), Key()), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("No colour or start position is left"));
    EXPECT_EQ(setUp->PlayerConfigurations().size(), 2U);

    // Pressing an entry's button refills the window for that entry's faction, so the front row is
    // a different deck for the AI than for the human.
    for (const auto& entry : setUp->PlayerEntries()) {
        Release(*entry->SelectButton());
        m_window->DeckList()->Select(m_window->Decks().front());
    }
    EXPECT_EQ(ai->Deck()->ConfigId(), DeckId(Key("Vuzu")));
    EXPECT_EQ(setUp->Mode(), MapConfigFrame::MapConfigMode::StartGame);
    EXPECT_TRUE(setUp->StartGameParent()->ObjectEnabled());

    m_scenes->requests.clear();
    Release(*setUp->StartGameButton());
    // The second start must add nothing to the requests, just as a second press would not.
    setUp->startGame();
    EXPECT_EQ(m_scenes->requests, (std::vector<std::string>{"pop DeckSelection hide",
                                                            "push Level1 unconfigured single"}));
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const auto game = store->RetrieveConfig<vandrel::configuration::GameConfigurationPtr>(
        Key("GameConfiguration"));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Players().size(), 2U);
    EXPECT_EQ(game->Players()[0]->PlayerId(), Key("HumanPlayerType"));
    // The players face each other: the first moves Forward from its start, the second Backward
    // from node 6.
    EXPECT_EQ(game->Players()[0]->ForwardDirection(), Key("Forward"));
    EXPECT_EQ(game->Players()[1]->PlayerId(), Key("AIPlayerType0"));
    EXPECT_EQ(game->Players()[1]->ForwardDirection(), Key("Backward"));
    EXPECT_EQ(game->Players()[1]->Deck(), ai->Deck());
    EXPECT_EQ(store->RetrieveConfig<std::shared_ptr<kel::game::map::MapConfiguration>>(
                  Key("MapConfiguration")),
              setUp->MapConfiguration());

    m_scenes->requests.clear();
    setUp->Close();
    EXPECT_EQ(m_scenes->requests.back(), "push MainMenu configured additive");
}

TEST(PlayerConfigListEntry, ANameShowsExactlyAsTheIdReads) {
    auto player = std::make_shared<vandrel::configuration::PlayerConfiguration>(
        Key("<color=red>Mallory</color>"), Key("NetworkPlayerType"), Key::Null(), Key("Vuzu"),
        kel::game::map::Position(1, 0, 0), nullptr, nullptr);
    auto entry = KObject::Make<vandrel::lobby::PlayerConfigListEntry>(player->PlayerId());
    entry->Load(player, nullptr);
    EXPECT_EQ(entry->Name()->Text(), platform::EscapeRichText("<color=red>Mallory</color>"));
    // The check above would also hold if EscapeRichText returned its input unchanged. This one
    // makes sure that the markup really was altered.
    EXPECT_NE(entry->Name()->Text(), "<color=red>Mallory</color>");
    EXPECT_EQ(entry->Color(), Key("Vuzu"));
}

TEST(MapConfigurationFactory, OnlyTheThreeByThreeMapIsMadeWithItsStartsInsideIt) {
    using Factory = vandrel::lobby::MapConfigurationFactory;
    const auto map = Factory::CreateTwoPlayerMap(Factory::MapSize::m3x3, 100, 30.0F);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MaxPlayerCount(), 2);
    EXPECT_EQ(map->StartRad(), 100);
    ASSERT_EQ(map->StartPositions().size(), 2U);
    EXPECT_EQ(map->StartPositions()[1].NodeIndex, 6);
    // The lane map "Level1" lays out for these starts: three lanes of seven nodes of three slots.
    const kel::game::map::Position& extent = map->MaxIndexSize();
    EXPECT_EQ(extent, kel::game::map::Position(3, 7, 3));
    for (const kel::game::map::Position& start : map->StartPositions()) {
        SCOPED_TRACE(start.ToString());
        // Indices count from zero, so a start must lie strictly below the extent: node 6 fits into
        // seven nodes, node 7 would not.
        EXPECT_LT(start.LaneIndex, extent.LaneIndex);
        EXPECT_LT(start.NodeIndex, extent.NodeIndex);
        EXPECT_LT(start.NodeSlotIndex, extent.NodeSlotIndex);
    }
    // A size the factory does not make gives null instead of a map, so callers must check for it.
    EXPECT_EQ(Factory::CreateTwoPlayerMap(Factory::MapSize::m3x6, 100, 30.0F), nullptr);
}

}  // namespace
