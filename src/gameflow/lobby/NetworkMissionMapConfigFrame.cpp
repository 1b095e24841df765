#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Keys.h"
#include "content/ui/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/Text.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/StaticKey.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkSignalParamter.h"
#include "ui/ui/Keys.h"

namespace vandrel::lobby {

using configuration::PlayerConfigurationPtr;
using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::debug::Logger;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::structure::Key;
using kel::structure::StaticKey;
using platform::multiplayer::RoomPlayer;

namespace {

constexpr const char* kTag = "MapConfigNetworkFrame";

Key ActorId(const RoomPlayer& a_player) {
    return Key(kel::ToText(a_player.number));
}

}  // namespace

std::shared_ptr<const kel::network::PeerDeck> NetworkMissionMapConfigFrame::PeerDeckRules(
    const kel::match::MatchContent& a_content,
    const kel::resource::ResourceLinksListModelPtr& a_abilities) {
    std::vector<kel::network::PeerFaction> factions;
    const auto& keys = unit::Keys::Faction();
    for (const Key& faction : {keys.Council, keys.Vuzu}) {
        factions.push_back({faction, unit::Keys::TypeKeys::FactionHeroType(faction)});
    }
    std::vector<Key> abilities;
    if (a_abilities != nullptr) {
        for (const auto& entry : a_abilities->Entrys()) {
            if (entry != nullptr && entry->Value() != nullptr) {
                abilities.push_back(entry->Value()->Category());
            }
        }
    }
    return std::make_shared<const kel::network::PeerDeck>(a_content, std::move(factions),
                                                          std::move(abilities));
}

NetworkMissionMapConfigFrame::NetworkMissionMapConfigFrame(
    Key a_id, decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
    kel::game::unit::IUnitLoaderPtr a_unitLoader, NetworkLobbySeat a_seat)
    : MissionMapConfigFrame(a_id, std::move(a_deckSelectionWindow), std::move(a_unitLoader)),
      m_connector(a_seat.connector),
      m_peerDecks(std::move(a_seat.peerDecks)),
      m_designs(std::move(a_seat.designs)),
      m_loadingIndicator(
          kel::basic::KObject::Make<kel::ui::Label>(a_id + StaticKey<"LoadingIndicator">())) {
    if (a_seat.connector != nullptr) {
        m_deckSignal = std::make_unique<kel::network::NetworkSignal>(
            *a_seat.connector, a_id, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            this);
        m_deckSignal->Connect(
            this, SerializedDeckConfiguration::k_SerializedDeckConfiguration(),
            SlotDelegate(this, &NetworkMissionMapConfigFrame::onDeckChangedOnNetworkSlot));
    }
}

NetworkMissionMapConfigFrame::~NetworkMissionMapConfigFrame() {
    listen(false);
}

Key NetworkMissionMapConfigFrame::sceneId() const {
    return StaticKey<"NetworkMissionMapConfiguration">();
}

void NetworkMissionMapConfigFrame::listen(bool a_on) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || a_on == m_listening) {
        return;
    }
    m_listening = a_on;
    const auto& signalizer = connector->Signalizer();
    const auto& keys = kel::network::Keys::Connection();
    const std::vector<std::pair<Key, SlotDelegate>> slots = {
        {keys.ConnectionState,
         SlotDelegate(this, &NetworkMissionMapConfigFrame::onConnectionStateChangedSlot)},
        {kel::network::Keys::Room().RoomState,
         SlotDelegate(this, &NetworkMissionMapConfigFrame::onRoomStateChangedSlot)},
        {kel::network::Keys::Room().PlayerCount,
         SlotDelegate(this, &NetworkMissionMapConfigFrame::onPlayerCountChangedSlot)},
        {kel::network::Keys::Game().GameState,
         SlotDelegate(this, &NetworkMissionMapConfigFrame::onGameStateChangedSlot)},
    };
    for (const auto& [signal, slot] : slots) {
        if (a_on) {
            (void)signalizer->Connect(this, signal, slot);
        } else {
            (void)signalizer->Disconnect(this, signal, slot);
        }
    }
}

void NetworkMissionMapConfigFrame::Show() {
    MissionMapConfigFrame::Show();
    kel::network::NetworkConnector* connector = m_connector.Get();
    m_loadingIndicator->SetObjectEnabled(true);
    if (connector == nullptr) {
        Logger::Error(kTag, "No network connector; the network lobby stays offline");
        return;
    }
    listen(true);
    // Before joining: the other device may instantiate its networked input systems as soon as
    // both pressed start, before this device's level exists.
    m_match = connector->SharedClient() != nullptr
                  ? kel::basic::KObject::Make<kel::network::NetworkMatch>(*connector,
                                                                          connector->SharedClient())
                  : nullptr;
    m_loadingIndicator->SetText("CONNECTING");
    if (connector->RoomState() == kel::network::Keys::Room().Joined) {
        // A room left over (a match that did not leave it): leave, then join afresh, so the
        // start counts begin anew.
        m_rejoin = true;
        if (connector->Client() == nullptr || !connector->Client()->LeaveRoom()) {
            m_rejoin = false;
        }
        m_loadingIndicator->SetText("JOINING");
    } else if (connector->State() == kel::network::Keys::Connection().Connected) {
        onConnectionStateChangedSlot(nullptr);
    } else {
        connector->Connect();
    }
}

void NetworkMissionMapConfigFrame::Hide() {
    MissionMapConfigFrame::Hide();
    listen(false);
    if (!StartingGame()) {
        m_match.reset();
        if (kel::network::NetworkConnector* connector = m_connector.Get()) {
            connector->Disconnect();
        }
    }
}

void NetworkMissionMapConfigFrame::onConnectionStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->State() != kel::network::Keys::Connection().Connected ||
        connector->RoomState() == kel::network::Keys::Room().Joined) {
        return;
    }
    connector->Join();
    m_loadingIndicator->SetText("JOINING");
}

void NetworkMissionMapConfigFrame::onRoomStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && m_rejoin &&
        connector->RoomState() == kel::network::Keys::Room().NotInRoom) {
        m_rejoin = false;
        onConnectionStateChangedSlot(nullptr);
        return;
    }
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
        evaluateStartPossible();
    }
}

void NetworkMissionMapConfigFrame::onPlayerCountChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        addNetworkPlayers();
        evaluateStartPossible();
    }
}

PlayerConfigurationPtr NetworkMissionMapConfigFrame::localHuman() const {
    for (const PlayerConfigurationPtr& player : PlayerConfigurations()) {
        if (player->PlayerType() == kel::game::unit::Keys::Player().HumanPlayerType) {
            return player;
        }
    }
    return nullptr;
}

PlayerConfigListEntryPtr NetworkMissionMapConfigFrame::entryOf(const Key& a_playerId) const {
    for (const PlayerConfigListEntryPtr& entry : PlayerEntries()) {
        if (entry->PlayerId() == a_playerId) {
            return entry;
        }
    }
    return nullptr;
}

void NetworkMissionMapConfigFrame::addNetworkPlayers() {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || GameConfiguration() == nullptr) {
        return;
    }
    const std::vector<RoomPlayer> room = connector->PlayersInRoom();
    if (room.size() > 1) {
        m_loadingIndicator->SetObjectEnabled(false);
    }
    for (const RoomPlayer& peer : room) {
        const Key id = ActorId(peer);
        if (peer.isLocal || listedPlayer(id) != nullptr) {
            continue;
        }
        // No colour or start position left (a third room player): AddPlayer logs and gives none.
        if (const PlayerConfigurationPtr player = GameConfiguration()->AddPlayer(
                kel::game::unit::Keys::Player().NetworkPlayerType, Key::Null(), Key::Null(), id)) {
            (void)addPlayerConfig(player, EnemyConfigListFrame());
        }
    }
    const PlayerConfigurationPtr human = localHuman();
    const auto local = connector->LocalPlayer();
    const bool published =
        local.has_value() &&
        std::any_of(local->properties.begin(), local->properties.end(), [](const auto& a_property) {
            return a_property.name ==
                   SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath();
        });
    if (human == nullptr || human->Deck() == nullptr || published) {
        onDeckChangedOnNetworkSlot(nullptr);
    } else {
        sendDeckToNetwork(human);
    }
}

void NetworkMissionMapConfigFrame::sendDeckToNetwork(const PlayerConfigurationPtr& a_player) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->Client() == nullptr || a_player == nullptr ||
        a_player->Deck() == nullptr || m_deckSignal == nullptr) {
        return;
    }
    const auto bytes = kel::serialization::ObjectSerialization::SerializeToByteArray(
        kel::Box(SerializedDeckConfiguration(*a_player->Deck(), a_player->FactionType())));
    if (!bytes.has_value()) {
        Logger::Error(kTag, "The chosen deck cannot be written for the other player");
        return;
    }
    if (!connector->Client()->SetLocalPlayerProperties(
            {{SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath(),
              platform::multiplayer::Value::Bytes(*bytes)}})) {
        Logger::Error(kTag, "The chosen deck cannot be published (no room, or over the limits)");
        return;
    }
    (void)m_deckSignal->NetworkEmit(kel::network::NetworkSignalParamter(this));
}

void NetworkMissionMapConfigFrame::onDeckSelectedSlot(const BasicSignalParameterPtr& a_parameter) {
    MissionMapConfigFrame::onDeckSelectedSlot(a_parameter);
    // Outside a room the deck goes out once the room is joined (addNetworkPlayers).
    const kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector != nullptr && connector->RoomState() == kel::network::Keys::Room().Joined) {
        sendDeckToNetwork(localHuman());
    }
}

void NetworkMissionMapConfigFrame::takePeerDeck(const RoomPlayer& a_peer,
                                                const PlayerConfigurationPtr& a_player) {
    if (m_peerDecks == nullptr || m_designs == nullptr) {
        Logger::Error(kTag, "No rules to check the other player's deck by; it is not taken");
        return;
    }
    const kel::network::PeerDeckResult result = m_peerDecks->Accept(a_peer);
    if (!result.Accepted()) {
        return;  // logged by the check; read again on the next deck signal
    }
    const SerializedDeckConfiguration& sent = *result.deck;
    std::vector<kel::game::configuration::UnitConfigurationPtr> designs;
    for (const auto& design : sent.UnitConfigurations()) {
        kel::game::configuration::AbstractUnitConfiguration::EquipmentIds equipment;
        for (std::size_t i = 0; i < design.EquipmentIds().size(); ++i) {
            equipment.Set(kel::game::crafting::MakeSlotId(design.EquipmentSlotIds()[i]),
                          design.EquipmentIds()[i]);
        }
        designs.push_back(
            m_designs->CreateUnitConfiguration(design.UnitTypeId(), equipment, design.AbilityIds(),
                                               design.ConfigName(), design.ConfigId()));
    }
    auto deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
        sent.ConfigId(), sent.ConfigName(), sent.Hero(), std::move(designs));
    herosystem::HeroPtr hero;
    if (DeckSelectionWindow() != nullptr && DeckSelectionWindow()->HeroDB() != nullptr) {
        for (const herosystem::HeroPtr& candidate : DeckSelectionWindow()->HeroDB()->Heroes()) {
            if (candidate->Id() == sent.Hero()) {
                hero = candidate;
                break;
            }
        }
    }
    a_player->SetDeck(deck, hero);
    a_player->SetFaction(sent.Faction());
    if (const PlayerConfigListEntryPtr entry = entryOf(a_player->PlayerId())) {
        entry->LoadDeck(deck, hero, unitLoader());
        entry->ChooseFaction(sent.Faction());
    }
}

void NetworkMissionMapConfigFrame::onDeckChangedOnNetworkSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr) {
        return;
    }
    const std::string property =
        SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath();
    for (const RoomPlayer& peer : connector->PlayersInRoom()) {
        // A deck not published yet is read on the next deck signal.
        if (peer.isLocal ||
            std::none_of(peer.properties.begin(), peer.properties.end(),
                         [&property](const auto& a_p) { return a_p.name == property; })) {
            continue;
        }
        if (const PlayerConfigurationPtr player = listedPlayer(ActorId(peer))) {
            takePeerDeck(peer, player);
        }
    }
    evaluateStartPossible();
}

void NetworkMissionMapConfigFrame::requestStartGameSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (StartingGame() || !StartGameButton()->Active() || connector == nullptr) {
        return;
    }
    StartGameButton()->SetActive(false);
    StartGameButton()->SetColor(ui::Keys::Colors().GrayScaleUnselected);
    StartGameButton()->Label()->SetText("WAITING FOR PLAYERS");
    connector->StartGameRequestEvent();
}

void NetworkMissionMapConfigFrame::onGameStateChangedSlot(const BasicSignalParameterPtr&) {
    kel::network::NetworkConnector* connector = m_connector.Get();
    if (connector == nullptr || connector->GameState() != kel::network::Keys::Game().StartGame ||
        StartingGame() || GameConfiguration() == nullptr || MapConfiguration() == nullptr) {
        return;
    }
    std::vector<RoomPlayer> room = connector->PlayersInRoom();
    if (static_cast<std::int32_t>(room.size()) != MapConfiguration()->MaxPlayerCount()) {
        // The other player left after the decks were exchanged: the start request of the one
        // left alone completes the count, but a match needs both.
        Logger::Warning(kTag, kel::Format("The match needs {0} players in the room, it holds {1}; "
                                          "it does not start",
                                          MapConfiguration()->MaxPlayerCount(), room.size()));
        return;
    }
    listen(false);
    const auto local = connector->LocalPlayer();
    if (const PlayerConfigurationPtr human = localHuman(); human != nullptr && local.has_value()) {
        human->SetPlayerId(ActorId(*local));
    }
    MapConfiguration()->ResetStartPositions();
    std::sort(room.begin(), room.end(),
              [](const RoomPlayer& a_l, const RoomPlayer& a_r) { return a_l.number < a_r.number; });
    std::vector<PlayerConfigurationPtr> order;
    for (const RoomPlayer& peer : room) {
        const PlayerConfigurationPtr player = listedPlayer(ActorId(peer));
        const auto position =
            player != nullptr ? MapConfiguration()->NextFreeStartPosition() : std::nullopt;
        if (!position.has_value()) {
            Logger::Error(kTag,
                          kel::Format("player cannot find Player for network id {0}", peer.number));
            continue;
        }
        player->SetStartPosition(*position);
        order.push_back(player);
    }
    GameConfiguration()->SortPlayers(order);
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
        store != nullptr && m_match != nullptr) {
        store->InsertConfig(configuration::GameConfiguration::kNetworkMatch(), m_match);
    }
    startGame();
}

}  // namespace vandrel::lobby
