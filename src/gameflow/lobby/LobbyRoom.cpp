/*
 * Carries decks between the players of a network room and hands the match over, with no state of
 * its own. A local deck goes out through PublishDeck as a player property followed by a signal. On
 * the other side CarriesDeck tells that such a property is there, TakePeerDeck checks and rebuilds
 * the deck, and GivePeerDeck puts it on the listed player. GameLobbySeat comes before these, as
 * TakePeerDeck refuses every deck without the seat's rules and designs; PrepareMatch and
 * HandOverMatch come at the end.
 */
#include "gameflow/lobby/LobbyRoom.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Keys.h"
#include "content/crafting/CraftingController.h"
#include "core/basic/Text.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/serialization/ObjectSerialization.h"
#include "gameflow/configuration/GameConfiguration.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/network/Keys.h"
#include "mechanics/network/NetworkSignalParamter.h"

namespace vandrel::lobby {

using kel::debug::Logger;
using kel::game::configuration::SerializedDeckConfiguration;
using kel::structure::Key;
using platform::multiplayer::RoomPlayer;

void FollowRoom(kel::network::NetworkConnector& a_connector,
                kel::basic::ISignalSubscriber* a_subscriber, const RoomSlots& a_slots,
                bool a_follow) {
    const auto& signalizer = a_connector.Signalizer();
    // One table serves both directions, so what is connected with a_follow true is the same four
    // signals that are disconnected with false. The caller passes the same subscriber and slots
    // both times. The pairs hold references, so the table must not outlive this call.
    const std::pair<const Key&, const kel::basic::SlotDelegate&> slots[] = {
        {kel::network::Keys::Connection().ConnectionState, a_slots.connectionState},
        {kel::network::Keys::Room().RoomState, a_slots.roomState},
        {kel::network::Keys::Room().PlayerCount, a_slots.playerCount},
        {kel::network::Keys::Game().GameState, a_slots.gameState},
    };
    for (const auto& [signal, slot] : slots) {
        if (a_follow) {
            (void)signalizer->Connect(a_subscriber, signal, slot);
        } else {
            (void)signalizer->Disconnect(a_subscriber, signal, slot);
        }
    }
}

// The room number as text is the player's id: number 2 becomes the key "2". LeftPlayers compares
// by it, so network players have to be listed under this id.
Key ActorId(const RoomPlayer& a_player) {
    return Key(kel::ToText(a_player.number));
}

// Looks at the property's name alone. True means that a deck was sent, not that TakePeerDeck will
// accept it.
bool CarriesDeck(const RoomPlayer& a_player) {
    const std::string& name =
        SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath();
    return std::any_of(a_player.properties.begin(), a_player.properties.end(),
                       [&name](const auto& a_property) { return a_property.name == name; });
}

bool PublishDeck(kel::network::NetworkConnector& a_connector,
                 const kel::network::NetworkSignal& a_deckSignal,
                 const configuration::PlayerConfiguration& a_player, kel::basic::KObject* a_sender,
                 const char* a_tag) {
    // No client or no deck chosen yet is refused without a log entry, unlike the failures below.
    if (a_connector.Client() == nullptr || a_player.Deck() == nullptr) {
        return false;
    }
    // The faction is packed with the deck, taken from the player's configuration; TakePeerDeck
    // reads it back on the other side.
    const auto bytes = kel::serialization::ObjectSerialization::SerializeToByteArray(
        kel::Box(SerializedDeckConfiguration(*a_player.Deck(), a_player.FactionType())));
    if (!bytes.has_value()) {
        Logger::Error(a_tag, "The chosen deck cannot be written for the other player");
        return false;
    }
    // The property is set before the signal goes out, so no signal announces a deck that could not
    // be published.
    if (!a_connector.Client()->SetLocalPlayerProperties(
            {{SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath(),
              platform::multiplayer::Value::Bytes(*bytes)}})) {
        Logger::Error(a_tag, "The chosen deck cannot be published (no room, or over the limits)");
        return false;
    }
    // False here means that only the signal failed; the property is already set by then.
    return a_deckSignal.NetworkEmit(kel::network::NetworkSignalParamter(a_sender));
}

std::optional<PeerDeckChoice> TakePeerDeck(const RoomPlayer& a_peer, const NetworkLobbySeat& a_seat,
                                           const herosystem::HeroDB* a_heroes, const char* a_tag) {
    if (a_seat.peerDecks == nullptr || a_seat.designs == nullptr) {
        Logger::Error(a_tag, "No rules to check the other player's deck by; it is not taken");
        return std::nullopt;
    }
    // The rules judge the sent deck before any of it is used. A refusal gives no choice, and the
    // caller keeps what it had.
    const kel::network::PeerDeckResult result = a_seat.peerDecks->Accept(a_peer);
    if (!result.Accepted()) {
        return std::nullopt;
    }
    // Refers into result, which therefore has to stay alive until the deck is rebuilt.
    const SerializedDeckConfiguration& sent = *result.deck;
    std::vector<kel::game::configuration::UnitConfigurationPtr> designs;
    for (const auto& design : sent.UnitConfigurations()) {
        kel::game::configuration::AbstractUnitConfiguration::EquipmentIds equipment;
        // Equipment and slot ids are parallel lists: the item at index i goes into the slot named
        // at index i.
        for (std::size_t i = 0; i < design.EquipmentIds().size(); ++i) {
            equipment.Set(kel::game::crafting::MakeSlotId(design.EquipmentSlotIds()[i]),
                          design.EquipmentIds()[i]);
        }
        // Each design is made anew from its ids by the seat's own design store, and keeps the name
        // and id it was sent with.
        designs.push_back(a_seat.designs->CreateUnitConfiguration(
            design.UnitTypeId(), equipment, design.AbilityIds(), design.ConfigName(),
            design.ConfigId()));
    }
    PeerDeckChoice choice;
    choice.deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
        sent.ConfigId(), sent.ConfigName(), sent.Hero(), std::move(designs));
    choice.faction = sent.Faction();
    // The hero is looked up among the local ones. With no hero store or no match it is left unset,
    // and the deck is still taken with the sent hero's key.
    if (a_heroes != nullptr) {
        for (const herosystem::HeroPtr& candidate : a_heroes->Heroes()) {
            if (candidate->Id() == sent.Hero()) {
                choice.hero = candidate;
                break;
            }
        }
    }
    return choice;
}

std::vector<Key> LeftPlayers(const std::vector<configuration::PlayerConfigurationPtr>& a_listed,
                             const std::vector<RoomPlayer>& a_room) {
    std::vector<Key> left;
    for (const configuration::PlayerConfigurationPtr& player : a_listed) {
        // Only network players can have left; the human and computer players stay listed whatever
        // the room holds. With "1" human and "2" network listed and only number 1 in the room, the
        // result is "2". The ids are collected and nothing is removed here, so the caller can
        // change its list while going through them.
        if (player->PlayerType() == kel::game::unit::Keys::Player().NetworkPlayerType &&
            std::none_of(a_room.begin(), a_room.end(), [&player](const RoomPlayer& a_peer) {
                return ActorId(a_peer) == player->PlayerId();
            })) {
            left.push_back(player->PlayerId());
        }
    }
    return left;
}

void GivePeerDeck(const PeerDeckChoice& a_choice, configuration::PlayerConfiguration& a_player,
                  const PlayerConfigListEntryPtr& a_entry,
                  const kel::game::unit::IUnitLoaderPtr& a_unitLoader) {
    a_player.SetDeck(a_choice.deck, a_choice.hero);
    a_player.SetFaction(a_choice.faction);
    // Without an entry the player's configuration still gets the deck and faction; just the
    // display is left out.
    if (a_entry != nullptr) {
        a_entry->LoadDeck(a_choice.deck, a_choice.hero, a_unitLoader);
        a_entry->ChooseFaction(a_choice.faction);
    }
}

// Gives null when the connector has no client, which HandOverMatch accepts and then leaves the
// store untouched.
kel::network::NetworkMatchPtr PrepareMatch(kel::network::NetworkConnector& a_connector) {
    return a_connector.SharedClient() != nullptr
               ? kel::basic::KObject::Make<kel::network::NetworkMatch>(a_connector,
                                                                       a_connector.SharedClient())
               : nullptr;
}

void HandOverMatch(const kel::network::NetworkMatchPtr& a_match) {
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
        store != nullptr && a_match != nullptr) {
        store->InsertConfig(configuration::GameConfiguration::kNetworkMatch(), a_match);
    }
}

NetworkLobbySeat GameLobbySeat(const char* a_tag) {
    const auto* crafting = crafting::CraftingController::Instance();
    NetworkLobbySeat seat;
    seat.connector = kel::network::NetworkConnector::Instance();
    // Without a crafting controller the designs stay null and the rules are made with no ability
    // model. The seat is returned even so, and TakePeerDeck turns down decks for it.
    if (crafting != nullptr) {
        seat.designs = crafting->UnitConfigurationDB();
    }
    if (const auto content = kel::match::MatchContent::Load()) {
        seat.peerDecks = NetworkMissionMapConfigFrame::PeerDeckRules(
            *content, crafting != nullptr ? crafting->AbilityModel() : nullptr);
    } else {
        Logger::Error(a_tag, "The content cannot be read; no deck of the other player is taken");
    }
    return seat;
}

}  // namespace vandrel::lobby
