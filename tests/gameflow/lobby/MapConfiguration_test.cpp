// The older match set-up over the shipped decks, with a recording scene stack: the faction
// choice shown once its scene has loaded and closed by the choice, the players it adds, the
// start that keeps every player's colour, and the scene "MapConfiguration" with its switch to
// the network set-up (which takes only the player himself).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/basic/StateCompleteable.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/lobby/DummyMapConfiguraion.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "gameflow/lobby/MapConfigurationSceneEntry.h"
#include "gameflow/lobby/engine/MapConfigViews.h"
#include "gameflow/lobby/scenes/MapConfigurationScene.h"
#include "gameflow/menu/MenuFrames.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/SceneManager.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::lobby::MapConfigFrame;

// The recording stack, whose push of "FactionSelection" completes only when the test says so.
class SlowFactionScenes : public contenttest::RecordingScenes {
public:
    // Holds back the completion of "FactionSelection" alone. Whoever pushed that scene waits on
    // `factionLoad` until a test signals it, while a push of another scene gets the base class's
    // own completeable back.
    std::shared_ptr<kel::basic::ICompleteable> Push(const Key& a_id, bool a_configure,
                                                    kel::scene::PushMode a_mode) override {
        // The base call comes first for every scene, so the request is noted even when its
        // completeable is then swapped for the held one.
        auto done = RecordingScenes::Push(a_id, a_configure, a_mode);
        if (a_id != Key("FactionSelection")) {
            return done;
        }
        // A new one for each push: a second press replaces the pointer, and a test can then
        // complete only the latest load.
        factionLoad = KObject::Make<kel::basic::StateCompleteable>();
        return factionLoad;
    }

    // Null until "FactionSelection" is first pushed, so a test presses an add button before it
    // signals this.
    std::shared_ptr<kel::basic::StateCompleteable> factionLoad;
};

// Local set-up over the fixture's decks. The members are built before the constructor's body runs,
// so the recording stack is already installed when the deck window is made.
class OlderSetUp : public gameflowtest::GameflowTest {
protected:
    // Each test starts with "Council" as the player's own faction; one that wants another
    // overwrites the entry before Open().
    OlderSetUp() {
        Transfer()->InsertConfig(Key("Faction"), Key("Council"));
        // The cast only drops the const: the window shares the fixture's deck store and no copy of
        // it is made here.
        auto decks = std::const_pointer_cast<kel::game::configuration::DeckConfigurationDB>(
            Scene().DeckStore());
        m_window = KObject::Make<vandrel::decksystem::DeckSelectionWindow>(
            Key("DeckSelectionWindow"), nullptr, decks, Loader(), nullptr, nullptr, nullptr);
    }
    static kel::game::generic::ConfigurationSceneTransfer* Transfer() {
        return kel::game::generic::ConfigurationSceneTransfer::Instance();
    }
    std::shared_ptr<MapConfigFrame> Open() {
        auto setUp = KObject::Make<MapConfigFrame>(Key("MapConfigFrame"), m_window, Loader());
        // The lambda reads `m_factions` when it is called, not now, and it holds a bare `this`, so
        // the set-up must not ask for the choice after the fixture is gone.
        setUp->SetFactionChoice([this] { return m_factions; });
        setUp->Show();
        return setUp;
    }
    // Every listed player takes the first deck of its faction.
    void ChooseDecks(const MapConfigFrame& a_setUp) {
        // The one window serves all entries: pressing an entry's select button must come before
        // Decks() is read, because the press decides whose faction is listed and who receives the
        // deck selected. A failed ASSERT leaves only this helper, not the calling test.
        for (const auto& entry : a_setUp.PlayerEntries()) {
            Release(*entry->SelectButton());
            ASSERT_FALSE(m_window->Decks().empty());
            m_window->DeckList()->Select(m_window->Decks().front());
        }
    }

    std::shared_ptr<SlowFactionScenes> m_scenes = std::make_shared<SlowFactionScenes>();
    // Declared after `m_scenes`, which its initialiser uses; being destroyed in reverse order, the
    // scope ends while the stack still exists.
    kel::scene::InstalledSceneRequests::Scope m_installedScenes{{m_scenes.get(), m_scenes}};
    std::shared_ptr<vandrel::decksystem::DeckSelectionWindow> m_window;
    vandrel::menu::FactionSelectionFramePtr m_factions =
        KObject::Make<vandrel::menu::FactionSelectionFrame>();
};

TEST_F(OlderSetUp, TheFactionChoiceShowsOnceLoadedAddsThePlayerOfTheChosenFactionAndCloses) {
    const auto setUp = Open();
    // Hidden by hand first, so that finding it enabled later can only come from the completed
    // load.
    m_factions->Hide();
    Release(*setUp->AddHumanButton());
    EXPECT_FALSE(setUp->FindPlayersButton()->ObjectEnabled()) << "a human is no network seat";
    EXPECT_FALSE(setUp->InviteFriendButton()->ObjectEnabled());
    EXPECT_FALSE(m_factions->ObjectEnabled()) << "its scene is still loading";

    ASSERT_NE(m_scenes->factionLoad, nullptr);
    // No frame is stepped between this and the checks below: the choice has to be shown within the
    // signal itself.
    m_scenes->factionLoad->SignalizeComplete();
    EXPECT_TRUE(m_factions->ObjectEnabled());
    EXPECT_TRUE(m_factions->SelectionFrame()->ObjectEnabled());
    EXPECT_FALSE(m_factions->MainPlayerMode()) << "a choice for another player";

    Release(*m_factions->VuzuOverviewButton());
    EXPECT_FALSE(m_factions->ObjectEnabled()) << "the choice goes once made";
    ASSERT_EQ(setUp->PlayerConfigurations().size(), 2U);
    const auto& added = setUp->PlayerConfigurations()[1];
    // The player himself is listed as plain "HumanPlayerType"; an added one gets its type with a
    // number behind it, from 0.
    EXPECT_EQ(added->PlayerId(), Key("HumanPlayerType0"));
    EXPECT_EQ(added->PlayerType(), Key("HumanPlayerType"));
    EXPECT_EQ(added->FactionType(), Key("Vuzu"));
    EXPECT_EQ(Transfer()->RetrieveConfig<Key>(Key("Faction")), Key("Council"))
        << "the player's own faction stays";
    // One player at the start plus the one added makes two, which fills the set-up.
    EXPECT_FALSE(setUp->ConfigButtonsParent()->ObjectEnabled()) << "no room for a third";
}

TEST_F(OlderSetUp, AFactionChoiceThatIsNotThereAddsNobody) {
    // Cleared before Open(), so the set-up gets null whenever it asks for the choice.
    m_factions = nullptr;
    const auto setUp = Open();
    Release(*setUp->AddAIButton());
    m_scenes->factionLoad->SignalizeComplete();
    EXPECT_TRUE(testsupport::EngineLogContains("The faction choice is not loaded"));
    EXPECT_EQ(setUp->PlayerConfigurations().size(), 1U);
}

TEST_F(OlderSetUp, TheStoredMatchKeepsTheListedOrderColoursAndDecks) {
    // Must precede Open(): the player himself is listed with the faction stored at that time, here
    // in place of the constructor's "Council".
    Transfer()->InsertConfig(Key("Faction"), Key("Vuzu"));
    const auto setUp = Open();
    Release(*setUp->AddAIButton());
    m_scenes->factionLoad->SignalizeComplete();
    Release(*m_factions->CouncilOverviewButton());
    ChooseDecks(*setUp);
    // Also stops the test here if ChooseDecks gave up early and left a player without a deck.
    ASSERT_TRUE(setUp->StartGameParent()->ObjectEnabled());
    Release(*setUp->StartGameButton());
    const auto game = Transfer()->RetrieveConfig<vandrel::configuration::GameConfigurationPtr>(
        Key("GameConfiguration"));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->Players().size(), 2U);
    struct Row {
        const char* id;
        const char* faction;
        const char* color;
        int node;
    };
    // Factions and colours are crossed on purpose: the first player is of the Vuzu yet keeps the
    // colour "Council", so a colour taken from the faction would fail both rows.
    const Row rows[] = {{"HumanPlayerType", "Vuzu", "Council", 0},
                        {"AIPlayerType0", "Council", "Vuzu", 6}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].id);
        const auto& player = game->Players()[i];
        EXPECT_EQ(player->PlayerId(), Key(rows[i].id));
        EXPECT_EQ(player->FactionType(), Key(rows[i].faction));
        EXPECT_EQ(player->Color(), Key(rows[i].color));
        EXPECT_EQ(player->StartPosition().NodeIndex, rows[i].node);
        ASSERT_NE(player->Deck(), nullptr);
        // The first deck of the player's own faction, as picked by ChooseDecks.
        EXPECT_EQ(player->Deck()->ConfigId(), DeckId(Key(rows[i].faction)));
    }
    EXPECT_EQ(game->Mission(), nullptr) << "a match set up by hand decides no mission";
}

TEST_F(OlderSetUp, TheSceneSwitchesToTheNetworkSetUpWithThePlayerHimselfOnly) {
    vandrel::lobby::scenes::RegisterMapConfigurationScene(Engine());
    // The load finishes over engine frames, so the scene's entry is looked up only after StepUntil
    // has seen it done.
    const auto load =
        Engine().Scenes().LoadSceneAsync("MapConfiguration", platform::LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&load] { return load->IsDone(); }));
    auto* entry = Engine().FindObjectOfType<vandrel::lobby::MapConfigurationSceneEntry>();
    ASSERT_NE(entry, nullptr);
    // An empty seat carries no connector, which is why the switch below ends in the "stays
    // offline" message.
    entry->SetSeat({});  // offline
    ASSERT_TRUE(entry->Load()->Completed());
    EXPECT_TRUE(m_scenes->requests.empty()) << "the choices load when they are asked for";
    ASSERT_NE(entry->Frame(), nullptr);
    entry->Show();
    auto& setUp = *entry->Frame();
    // Added directly, without the faction choice, to give the switch a second player it has to
    // leave behind.
    ASSERT_TRUE(setUp.addPlayer(Key("AIPlayerType"), Key("Vuzu")) != nullptr);
    // The views are behaviours of the scene, so frames are run before their objects' active state
    // is checked.
    StepFrames(2);
    auto* localView = Engine().FindObjectOfType<vandrel::lobby::engine::MapConfigFrameKBehavior>();
    ASSERT_NE(localView, nullptr);
    EXPECT_TRUE(localView->Object().ActiveSelf());

    // One press hides the local frame, shows the network one and hands over the list: of the two
    // players, "AIPlayerType0" is dropped with a log line and one remains.
    Release(*setUp.FindPlayersButton());
    EXPECT_TRUE(entry->NetworkMode());
    const auto network = entry->NetworkFrame();
    ASSERT_NE(network, nullptr);
    EXPECT_FALSE(setUp.ObjectEnabled());
    EXPECT_TRUE(network->ObjectEnabled());
    ASSERT_EQ(network->PlayerConfigurations().size(), 1U);
    EXPECT_EQ(network->PlayerConfigurations()[0]->PlayerId(), Key("HumanPlayerType"));
    EXPECT_TRUE(testsupport::EngineLogContains("AIPlayerType0 has no seat in a match of the room"));
    EXPECT_TRUE(testsupport::EngineLogContains("the network set-up stays offline"));
    EXPECT_EQ(network->Mode(), MapConfigFrame::MapConfigMode::PlayerConfiguration);
    EXPECT_EQ(network->LoadingIndicator()->Text(), "WAITING FOR PLAYERS");
    StepFrames(2);
    auto* networkView =
        Engine().FindObjectOfType<vandrel::lobby::engine::MapConfigNetworkFrameKBehavior>();
    ASSERT_NE(networkView, nullptr);
    EXPECT_TRUE(networkView->Object().ActiveSelf());

    // Hiding while in network mode empties that set-up's list as well, and the next Show() returns
    // to the local one.
    entry->Hide();
    EXPECT_FALSE(network->ObjectEnabled());
    EXPECT_TRUE(network->PlayerConfigurations().empty());
    entry->Show();  // back in the local set-up, which starts over
    EXPECT_FALSE(entry->NetworkMode());
    // Two were listed before the switch; the added computer player is gone after the restart.
    EXPECT_EQ(setUp.PlayerConfigurations().size(), 1U);
}

TEST_F(OlderSetUp, TheDevelopmentConfigurationStoresItsMap) {
    // Init() is called by hand, so the map is stored without a frame being stepped.
    Engine().CreateObject("Dummy")->AddBehavior<vandrel::lobby::DummyMapConfiguraion>()->Init();
    const auto map = Transfer()->RetrieveConfig<std::shared_ptr<kel::game::map::MapConfiguration>>(
        Key("MapConfiguration"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->MaxPlayerCount(), 2);
    EXPECT_EQ(map->StartRad(), 200);
    EXPECT_EQ(map->MaxIndexSize().LaneIndex, 1);
    EXPECT_EQ(map->MaxIndexSize().NodeIndex, 6);
    ASSERT_EQ(map->StartPositions().size(), 2U);
    // Equal to the largest node index above, so that limit is itself a usable node: nodes run from
    // 0 to 6.
    EXPECT_EQ(map->StartPositions()[1].NodeIndex, 6);
    EXPECT_FLOAT_EQ(map->RoundTime(), 30.0F);
}

}  // namespace
