// The network lobby on two devices in one process, joined by the loopback hub (LobbyDevices.h:
// each device on its own engine, every loop bounded by a pump count): both reach the same turn
// order and start from the actor numbers, a peer's deck that breaks the record or the content
// is not taken, a seat freed by a player who left is taken by the next (no start asked for
// alone meanwhile), and a lobby left and opened again starts its handshake afresh.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/map/Keys.h"
#include "content/ContentUITest.h"
#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/Text.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/level/GameController.h"
#include "gameflow/lobby/LobbyDevices.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "mechanics/match/MatchState.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkSignal.h"
#include "mechanics/network/NetworkSignalParamter.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/LoopbackHub.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Release;
using kel::basic::KObject;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::structure::Key;
using lobbytest::Transfer;
using vandrel::configuration::GameConfigurationPtr;
using vandrel::lobby::NetworkMissionMapConfigFrame;

// What the test keeps per device, released in this order.
struct Lobby {
    vandrel::level::GameControllerPtr controller;
    std::shared_ptr<gameflowtest::RecordingGameUI> ui;
    std::shared_ptr<NetworkMissionMapConfigFrame> lobby;
};

class NetworkLobbyTest : public lobbytest::TwoLobbyDevices<Lobby> {
protected:
    lobbytest::Device<Lobby>& operator[](int a_device) { return At(a_device); }

    // A new lobby on the device (the one before it goes), shown for a mission of the device's
    // faction.
    void Open(int a_device) {
        auto& device = (*this)[a_device];
        On(a_device, [&] {
            device.lobby.reset();
            lobbytest::DeviceFixture& fixture = *device.fixture;
            Transfer()->InsertConfig(Key("MissionType"),
                                     gameflowtest::Mission({}, Faction(a_device)));
            vandrel::lobby::NetworkLobbySeat seat{
                device.connector,
                NetworkMissionMapConfigFrame::PeerDeckRules(fixture.Scene().Content(),
                                                            fixture.Scene().AbilityModel()),
                fixture.Scene().Designs()};
            device.lobby = KObject::Make<NetworkMissionMapConfigFrame>(
                Key("NetworkMissionMapConfigFrame"), device.window, fixture.Loader(), seat);
            device.lobby->Show();
        });
    }
    void Choose(int a_device) { ChooseFirstDeck(a_device, *(*this)[a_device].lobby); }
    void PressStart(int a_device) {
        On(a_device, [&] { Release(*(*this)[a_device].lobby->StartGameButton()); });
    }
    // Both devices list two players and may start.
    bool BothReady() {
        return PumpUntil([&] {
            return (*this)[0].lobby->StartGameButton()->Active() &&
                   (*this)[1].lobby->StartGameButton()->Active();
        });
    }
    // The device's level comes: a match controller over the configuration and the network part
    // its lobby made, as the level scene makes it.
    void LoadLevel(int a_device) {
        auto& device = (*this)[a_device];
        On(a_device, [&] {
            device.ui = KObject::Make<gameflowtest::RecordingGameUI>();
            device.controller = KObject::Make<vandrel::level::GameController>(
                vandrel::level::MatchStage{&device.fixture->Map().Level(),
                                           device.fixture->Loader()},
                device.ui,
                vandrel::level::NetworkSeat{device.connector, device.client,
                                            device.lobby->Match()});
            device.controller->Init(device.lobby->GameConfiguration());
        });
    }
    // The match on the device, its sides in turn order.
    kel::match::MatchState StateOf(int a_device) {
        kel::match::MatchState state;
        On(a_device, [&] { state = (*this)[a_device].controller->BattlefieldState(); });
        return state;
    }
    // Checks that both devices started the same match: the players in ascending actor number,
    // the lower at node 0 facing Forward, each device's own human with its own deck.
    void ExpectTheSameStart() {
        const GameConfigurationPtr first = (*this)[0].lobby->GameConfiguration();
        const GameConfigurationPtr second = (*this)[1].lobby->GameConfiguration();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const int low = std::min(Actor(0), Actor(1));
        const int high = std::max(Actor(0), Actor(1));
        const auto& directions = kel::game::map::Keys::Direction();
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(d);
            const auto& players = (d == 0 ? first : second)->Players();
            ASSERT_EQ(players.size(), 2U);
            EXPECT_EQ(players[0]->PlayerId(), Key(kel::ToText(low)));
            EXPECT_EQ(players[1]->PlayerId(), Key(kel::ToText(high)));
            EXPECT_EQ(players[0]->StartPosition().NodeIndex, 0);
            EXPECT_EQ(players[0]->ForwardDirection(), directions.Forward);
            EXPECT_EQ(players[1]->StartPosition().NodeIndex, 6);
            EXPECT_EQ(players[1]->ForwardDirection(), directions.Backward);
            for (const auto& player : players) {
                const bool own = player->PlayerId() == Key(kel::ToText(Actor(d)));
                const int of = own ? d : 1 - d;
                EXPECT_EQ(player->PlayerType(), Key(own ? "HumanPlayerType" : "NetworkPlayerType"));
                EXPECT_EQ(player->FactionType(), Faction(of));
                ASSERT_NE(player->Deck(), nullptr);
                EXPECT_EQ(player->Deck()->ConfigId(),
                          (*this)[of].window->Decks().front()->DeckConfiguration()->ConfigId());
            }
        }
    }
};

TEST_F(NetworkLobbyTest, BothPeersStartTheSameMatchOnceBothPressedStart) {
    Open(0);
    EXPECT_EQ((*this)[0].lobby->LoadingIndicator()->Text(), "CONNECTING");
    ASSERT_TRUE(PumpUntil([&] { return (*this)[0].connector->PlayerCount() == 1; }));
    EXPECT_EQ((*this)[0].lobby->LoadingIndicator()->Text(), "JOINING");
    EXPECT_TRUE((*this)[0].lobby->LoadingIndicator()->ObjectEnabled()) << "alone in the room";
    Choose(0);  // before the other joins: published when he comes
    Open(1);
    Choose(1);
    ASSERT_TRUE(BothReady());
    for (int d = 0; d < 2; ++d) {
        const auto& lobby = *(*this)[d].lobby;
        EXPECT_FALSE(lobby.LoadingIndicator()->ObjectEnabled()) << d;
        ASSERT_EQ(lobby.PlayerEntries().size(), 2U);
        EXPECT_EQ(lobby.PlayerEntries()[1]->PlayerId(), Key(kel::ToText(Actor(1 - d))));
        EXPECT_EQ(lobby.PlayerConfigurations()[0]->Color(), Key("Council")) << "own colour";
        EXPECT_EQ(lobby.PlayerConfigurations()[1]->Color(), Key("Vuzu"));
        // The other's designs carry the names and ids he sent.
        const auto& sent = (*this)[1 - d].window->Decks().front()->DeckConfiguration();
        const auto& got = lobby.PlayerConfigurations()[1]->Deck();
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->UnitConfigurations().size(), sent->UnitConfigurations().size());
        EXPECT_EQ(got->UnitConfigurations().back()->ConfigId(),
                  sent->UnitConfigurations().back()->ConfigId());
        EXPECT_EQ(got->UnitConfigurations().back()->ConfigName(),
                  sent->UnitConfigurations().back()->ConfigName());
    }

    PressStart(0);
    PressStart(0);
    PumpFor(10);
    EXPECT_EQ((*this)[0].lobby->StartGameButton()->Label()->Text(), "WAITING FOR PLAYERS");
    EXPECT_EQ(Started(), 0) << "one press alone starts nothing";

    PressStart(1);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    ExpectTheSameStart();
    PumpFor(5);
    EXPECT_EQ(Started(), 2) << "each device starts once";
    EXPECT_FALSE(testsupport::EngineLogContains("rejected"));
}

// The faster device sets its match up (and makes its networked input systems) while the other
// still loads its level: the slower one's lobby made the network part before it joined, so it
// sees them, and the first player's commands reach the other device.
TEST_F(NetworkLobbyTest, ADeviceWhoseLevelLoadsLaterStillSeesTheOthersInput) {
    Open(0);
    Open(1);
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    PressStart(0);
    PressStart(1);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    for (int d = 0; d < 2; ++d) {
        ASSERT_NE((*this)[d].lobby->Match(), nullptr) << d;
    }
    // Handed to the level beside the configuration (the store is the process's: the last
    // device's).
    const Key& handedOver = vandrel::configuration::GameConfiguration::kNetworkMatch();
    ASSERT_TRUE(Transfer()->ContainsConfig(handedOver));
    const auto stored = Transfer()->RetrieveConfig<kel::network::NetworkMatchPtr>(handedOver);
    EXPECT_TRUE(stored == (*this)[0].lobby->Match() || stored == (*this)[1].lobby->Match());
    const int fast = Actor(0) < Actor(1) ? 0 : 1;  // the first player's device
    LoadLevel(fast);
    PumpFor(12);  // the other device's level load takes twelve frames longer
    LoadLevel(1 - fast);
    ASSERT_TRUE(
        PumpUntil([&] { return (*this)[0].ui->starts == 1 && (*this)[1].ui->starts == 1; }));
    EXPECT_FALSE(testsupport::EngineLogContains("cannot find NetworkInput"));

    // The first player (the fast device's human) skips an action; the slow device applies it.
    const std::uint64_t before = StateOf(fast).Hash();
    On(fast, [&] { (*this)[fast].controller->PlayerInputs()[0]->SkipAction(); });
    PumpFor(5);
    EXPECT_NE(StateOf(fast).Hash(), before);
    EXPECT_EQ(StateOf(1 - fast).ToText(), StateOf(fast).ToText());
}

TEST_F(NetworkLobbyTest, APeersDeckThatBreaksTheRecordOrTheContentIsNotTaken) {
    Open(0);
    Open(1);
    Choose(0);
    ASSERT_TRUE(PumpUntil([&] { return (*this)[0].lobby->PlayerConfigurations().size() == 2; }));
    PumpFor(3);

    // Device 1 forges its property and signals, as a hostile peer would.
    SerializedDeckConfiguration forged(*(*this)[1].fixture->Scene().Decks().back(), Faction(1));
    std::vector<kel::game::configuration::SerializedUnitConfiguration> designs =
        forged.UnitConfigurations();
    const auto& design = designs.back();
    designs.back() = kel::game::configuration::SerializedUnitConfiguration(
        design.ConfigId(), "<b>Ghost</b>", Key("Vuzu.Ghost"), design.EquipmentSlotIds(),
        design.EquipmentIds(), design.AbilityIds());
    const SerializedDeckConfiguration ghost(forged.ConfigId(), forged.ConfigName(),
                                            forged.Faction(), forged.Hero(), designs);
    const auto ghostBytes =
        kel::serialization::ObjectSerialization::SerializeToByteArray(kel::Box(ghost));
    ASSERT_TRUE(ghostBytes.has_value());
    struct Case {
        const char* what;
        platform::multiplayer::Value value;
    };
    const std::vector<Case> cases = {
        {"bytes that hold no record", platform::multiplayer::Value::Bytes({0x07, 0xFF, 0x01})},
        {"a text, not bytes", platform::multiplayer::Value::Text("deck")},
        {"a design of a unit type the content lacks",
         platform::multiplayer::Value::Bytes(*ghostBytes)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ClearEngineLog();
        On(1, [&] {
            ASSERT_TRUE((*this)[1].client->SetLocalPlayerProperties(
                {{"SerializedDeckConfiguration", c.value}}));
            const kel::network::NetworkSignal signal(
                *(*this)[1].connector, Key("NetworkMissionMapConfigFrame"),
                SerializedDeckConfiguration::k_SerializedDeckConfiguration(), nullptr);
            ASSERT_TRUE(signal.NetworkEmit(kel::network::NetworkSignalParamter(nullptr)));
        });
        PumpFor(5);
        EXPECT_TRUE(testsupport::EngineLogContains("the peer's deck is rejected"));
        EXPECT_EQ((*this)[0].lobby->PlayerConfigurations()[1]->Deck(), nullptr);
        EXPECT_FALSE((*this)[0].lobby->StartGameButton()->Active());
    }

    // A sound deck afterwards is taken: a rejected one only counts as not arrived.
    Choose(1);
    ASSERT_TRUE(BothReady());
}

// A player who leaves frees his seat, and his device's next lobby joins afresh and takes it. Left
// alone, the other asks for no start: a request made alone would complete the count alone.
TEST_F(NetworkLobbyTest, APlayerWhoLeftFreesHisSeatForTheNextWithWhomTheMatchStarts) {
    Open(0);
    Open(1);
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    const Key first(kel::ToText(Actor(1)));
    On(1, [&] { (*this)[1].lobby->Hide(); });
    EXPECT_EQ((*this)[1].lobby->Match(), nullptr) << "a lobby left lets its match go";
    ASSERT_TRUE(PumpUntil([&] { return (*this)[0].connector->PlayerCount() == 1; }));
    PumpFor(2);
    const auto& alone = *(*this)[0].lobby;
    EXPECT_EQ(alone.PlayerConfigurations().size(), 1U) << "the seat is free again";
    EXPECT_EQ(alone.GameConfiguration()->Players().size(), 1U);
    EXPECT_FALSE(alone.StartGameButton()->Active());
    EXPECT_TRUE(alone.LoadingIndicator()->ObjectEnabled());
    EXPECT_EQ(alone.LoadingIndicator()->Text(), "WAITING FOR PLAYERS");
    PressStart(0);
    PumpFor(5);
    EXPECT_EQ((*this)[0].connector->PlayerReadyCount(), 0) << "no start is asked for alone";
    EXPECT_EQ(Started(), 0);

    // The next player (device 1's next lobby) takes the Vuzu's colour and the start at node 6.
    Open(1);
    Choose(1);
    ASSERT_TRUE(BothReady());
    ASSERT_EQ(alone.PlayerConfigurations().size(), 2U);
    EXPECT_NE(alone.PlayerConfigurations()[1]->PlayerId(), first);
    EXPECT_EQ(alone.PlayerConfigurations()[1]->Color(), Key("Vuzu"));
    PressStart(1);
    PumpFor(5);
    EXPECT_EQ(Started(), 0) << "the other has not pressed yet";
    PressStart(0);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    ExpectTheSameStart();
    EXPECT_FALSE(testsupport::EngineLogContains("no start position or color is left"));
}

TEST_F(NetworkLobbyTest, ALobbyLeftAndOpenedAgainStartsItsHandshakeAfresh) {
    Open(0);
    Open(1);
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    PressStart(0);
    PumpFor(5);
    // Device 0 leaves (its lobby hidden and gone, as when its scene unloads); its start
    // request goes with it.
    On(0, [&] { (*this)[0].lobby->Hide(); });
    ASSERT_TRUE(PumpUntil([&] { return (*this)[1].connector->PlayerCount() == 1; }));

    // Both open new lobbies: the deck signals are registered afresh and the counts begin anew.
    Open(0);
    Open(1);
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    PressStart(1);
    PumpFor(10);
    EXPECT_EQ(Started(), 0) << "the request of the lobby left does not count";
    PressStart(0);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    ExpectTheSameStart();
}

}  // namespace
