// The network variant of the older match set-up on two devices in one process, joined by the
// loopback hub (LobbyDevices.h: each device on its own engine, every loop bounded by a pump
// count): the statuses on the way, the same turn order and start on both devices from the actor
// numbers with the match's network part handed over, a next set-up leaving the room a match
// kept and joining afresh, a peer's deck that breaks the record or the content not taken, and
// a seat freed by a player who left taken by the next, who can start the match.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "content/ContentUITest.h"
#include "core/basic/KObject.h"
#include "core/basic/Text.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/serialization/ObjectSerialization.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/lobby/LobbyDevices.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "gameflow/lobby/MapConfigNetworkFrame.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "mechanics/network/Keys.h"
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
using vandrel::lobby::MapConfigNetworkFrame;

// What the test keeps per device.
struct Frames {
    std::shared_ptr<MapConfigNetworkFrame> setUp;
};

class MapConfigNetworkTest : public lobbytest::TwoLobbyDevices<Frames> {
protected:
    // The device switches to the network set-up from a local one listing the player himself
    // of the device's faction; the set-up is made the first time.
    void Open(int a_device) {
        auto& device = At(a_device);
        On(a_device, [&] {
            Transfer()->InsertConfig(Key("Faction"), Faction(a_device));
            lobbytest::DeviceFixture& fixture = *device.fixture;
            const auto local = KObject::Make<vandrel::lobby::MapConfigFrame>(
                Key("MapConfigFrame"), device.window, fixture.Loader());
            local->Show();
            if (device.setUp == nullptr) {
                vandrel::lobby::NetworkLobbySeat seat{
                    device.connector,
                    vandrel::lobby::NetworkMissionMapConfigFrame::PeerDeckRules(
                        fixture.Scene().Content(), fixture.Scene().AbilityModel()),
                    fixture.Scene().Designs()};
                device.setUp = KObject::Make<MapConfigNetworkFrame>(
                    Key("MapConfigNetworkFrame"), device.window, fixture.Loader(), seat);
            }
            device.setUp->Init(local->PlayerConfigurations());
            device.setUp->Show();
        });
    }
    void Choose(int a_device) { ChooseFirstDeck(a_device, *At(a_device).setUp); }
    void PressStart(int a_device) {
        On(a_device, [&] { Release(*At(a_device).setUp->StartGameButton()); });
    }
    [[nodiscard]] std::string Status(int a_device) {
        const auto& label = At(a_device).setUp->LoadingIndicator();
        return label->ObjectEnabled() ? label->Text() : "(hidden)";
    }
    bool BothReady() {
        return PumpUntil([&] {
            return At(0).setUp->StartGameParent()->ObjectEnabled() &&
                   At(1).setUp->StartGameParent()->ObjectEnabled();
        });
    }
    // Both devices stored the same match: the players in ascending actor number, the lower at
    // node 0 facing Forward, each device's own human in the Council's colour with its deck.
    void ExpectTheSameStart() {
        ASSERT_EQ(Started(), 2);
        const int low = std::min(Actor(0), Actor(1));
        const int high = std::max(Actor(0), Actor(1));
        for (const GameConfigurationPtr& game : m_scenes->started) {
            ASSERT_NE(game, nullptr);
            const auto& players = game->Players();
            ASSERT_EQ(players.size(), 2U);
            EXPECT_EQ(players[0]->PlayerId(), Key(kel::ToText(low)));
            EXPECT_EQ(players[1]->PlayerId(), Key(kel::ToText(high)));
            EXPECT_EQ(players[0]->StartPosition().NodeIndex, 0);
            EXPECT_EQ(players[0]->ForwardDirection(), Key("Forward"));
            EXPECT_EQ(players[1]->StartPosition().NodeIndex, 6);
            EXPECT_EQ(players[1]->ForwardDirection(), Key("Backward"));
            for (const auto& player : players) {
                const bool human = player->PlayerType() == Key("HumanPlayerType");
                const int of = player->PlayerId() == Key(kel::ToText(Actor(0))) ? 0 : 1;
                EXPECT_EQ(player->Color(), Key(human ? "Council" : "Vuzu"));
                EXPECT_EQ(player->FactionType(), Faction(of));
                ASSERT_NE(player->Deck(), nullptr);
                EXPECT_EQ(player->Deck()->ConfigId(),
                          At(of).window->Decks().front()->DeckConfiguration()->ConfigId());
            }
            EXPECT_NE(players[0]->PlayerType(), players[1]->PlayerType())
                << "one own human, one network player";
        }
    }
};

TEST_F(MapConfigNetworkTest, BothPeersStartTheSameMatchOnceBothPressedStart) {
    Open(0);
    EXPECT_EQ(Status(0), "CONNECTING");
    ASSERT_TRUE(PumpUntil([&] { return At(0).connector->PlayerCount() == 1; }));
    EXPECT_EQ(Status(0), "WAITING FOR PLAYERS") << "alone in the room";
    Choose(0);  // before the other comes: published when he does
    Open(1);
    ASSERT_TRUE(PumpUntil([&] { return At(1).setUp->PlayerConfigurations().size() == 2; }));
    PumpFor(3);
    EXPECT_EQ(Status(1), "SELECT DECK");
    EXPECT_EQ(Status(0), "WAITING FOR PLAYERS TO SELECT DECK");
    ASSERT_NE(At(1).setUp->PlayerConfigurations()[1]->Deck(), nullptr) << "the deck chosen early";
    EXPECT_EQ(At(1).setUp->PlayerConfigurations()[1]->FactionType(), Key("Council"));
    Choose(1);
    ASSERT_TRUE(BothReady());
    EXPECT_EQ(At(0).setUp->PlayerEntries()[1]->PlayerId(), Key(kel::ToText(Actor(1))));

    PressStart(0);
    PressStart(0);
    PumpFor(10);
    EXPECT_EQ(Status(0), "WAITING FOR PLAYERS");
    EXPECT_FALSE(At(0).setUp->StartGameButton()->ObjectEnabled());
    EXPECT_EQ(Started(), 0) << "one press alone starts nothing";

    PressStart(1);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    ExpectTheSameStart();
    // The network part, made before joining, is handed to the level beside the configuration
    // (the store is the process's: the last device's).
    const Key& handedOver = vandrel::configuration::GameConfiguration::kNetworkMatch();
    ASSERT_TRUE(Transfer()->ContainsConfig(handedOver));
    const auto stored = Transfer()->RetrieveConfig<kel::network::NetworkMatchPtr>(handedOver);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored == At(0).setUp->Match() || stored == At(1).setUp->Match());
    EXPECT_NE(At(0).setUp->Match(), At(1).setUp->Match());
    PumpFor(5);
    EXPECT_EQ(Started(), 2) << "each device starts once";
    EXPECT_EQ(m_scenes->requests.back(), "push Level1 unconfigured single");
    EXPECT_FALSE(testsupport::EngineLogContains("rejected"));

    // The match kept the room: the next set-up (the scene loaded again) leaves it and joins
    // afresh.
    ASSERT_EQ(At(0).connector->RoomState(), kel::network::Keys::Room().Joined);
    for (int d = 0; d < 2; ++d) {
        On(d, [&] { At(d).setUp.reset(); });
        Open(d);
    }
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    EXPECT_EQ(At(0).connector->PlayerReadyCount(), 0);
}

TEST_F(MapConfigNetworkTest, APeersDeckThatBreaksTheRecordOrTheContentIsNotTaken) {
    Open(0);
    Open(1);
    Choose(0);
    ASSERT_TRUE(PumpUntil([&] { return At(0).setUp->PlayerConfigurations().size() == 2; }));
    PumpFor(3);

    SerializedDeckConfiguration sound(*At(1).fixture->Scene().Decks().back(), Faction(1));
    std::vector<kel::game::configuration::SerializedUnitConfiguration> designs =
        sound.UnitConfigurations();
    const auto& design = designs.back();
    designs.back() = kel::game::configuration::SerializedUnitConfiguration(
        design.ConfigId(), "<b>Ghost</b>", Key("Vuzu.Ghost"), design.EquipmentSlotIds(),
        design.EquipmentIds(), design.AbilityIds());
    const auto ghost = kel::serialization::ObjectSerialization::SerializeToByteArray(
        kel::Box(SerializedDeckConfiguration(sound.ConfigId(), sound.ConfigName(), sound.Faction(),
                                             sound.Hero(), designs)));
    ASSERT_TRUE(ghost.has_value());
    struct Case {
        const char* what;
        platform::multiplayer::Value value;
    };
    const std::vector<Case> cases = {
        {"bytes that hold no record", platform::multiplayer::Value::Bytes({0x07, 0xFF, 0x01})},
        {"a design of a unit type the content lacks", platform::multiplayer::Value::Bytes(*ghost)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ClearEngineLog();
        On(1, [&] {
            ASSERT_TRUE(
                At(1).client->SetLocalPlayerProperties({{"SerializedDeckConfiguration", c.value}}));
            const kel::network::NetworkSignal signal(
                *At(1).connector, Key("MapConfigNetworkFrame"),
                SerializedDeckConfiguration::k_SerializedDeckConfiguration(), nullptr);
            ASSERT_TRUE(signal.NetworkEmit(kel::network::NetworkSignalParamter(nullptr)));
        });
        PumpFor(5);
        EXPECT_TRUE(testsupport::EngineLogContains("the peer's deck is rejected"));
        EXPECT_EQ(At(0).setUp->PlayerConfigurations()[1]->Deck(), nullptr);
        EXPECT_EQ(Status(0), "WAITING FOR PLAYERS TO SELECT DECK");
    }
    Choose(1);  // a rejected deck only counts as not arrived
    ASSERT_TRUE(BothReady());
}

TEST_F(MapConfigNetworkTest, ASeatFreedByAPlayerWhoLeftIsTakenByTheNextWhoCanStart) {
    Open(0);
    Open(1);
    Choose(0);
    Choose(1);
    ASSERT_TRUE(BothReady());
    const Key first(kel::ToText(Actor(1)));
    ASSERT_NE(At(1).setUp->Match(), nullptr) << "made before joining";
    On(1, [&] { At(1).setUp->Hide(); });
    EXPECT_EQ(At(1).setUp->Match(), nullptr) << "a set-up left lets its match go";
    ASSERT_TRUE(PumpUntil([&] { return At(0).connector->PlayerCount() == 1; }));
    PumpFor(2);
    EXPECT_EQ(At(0).setUp->PlayerConfigurations().size(), 1U) << "the seat is free again";
    EXPECT_EQ(Status(0), "WAITING FOR PLAYERS");
    EXPECT_FALSE(At(0).setUp->StartGameParent()->ObjectEnabled());
    PressStart(0);  // alone: nothing is asked for
    PumpFor(5);
    EXPECT_EQ(Started(), 0);

    // The same set-up shown again joins afresh and takes the free seat.
    Open(1);
    Choose(1);
    ASSERT_TRUE(BothReady());
    EXPECT_NE(At(0).setUp->PlayerConfigurations()[1]->PlayerId(), first);
    PressStart(1);
    PumpFor(5);
    EXPECT_EQ(Started(), 0) << "the other has not pressed yet";
    PressStart(0);
    ASSERT_TRUE(PumpUntil([&] { return Started() == 2; }));
    ExpectTheSameStart();
    EXPECT_FALSE(testsupport::EngineLogContains("No colour or start position is left"));
}

}  // namespace
