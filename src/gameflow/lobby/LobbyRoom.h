#pragma once
// What a set-up over a multiplayer room does with the room and its players' decks:
//
// - It follows the connector's "ConnectionState", "RoomState", "PlayerCount" and "GameState"
//   while it is shown (FollowRoom).
// - A room player is listed under its actor number in decimal (ActorId).
// - The chosen deck goes out as the local player's property "SerializedDeckConfiguration"
//   (the fixed-schema record of the deck and the publisher's faction), followed by the deck
//   signal on every device (PublishDeck).
// - A peer's deck is taken only when its property decodes and keeps this device's content
//   (PeerDeck); its designs are then made in memory by the design store (not stored), its
//   hero is the local hero of its id (none when none has it) (TakePeerDeck); the listed
//   player and its entry take it (GivePeerDeck).
// - A network player no longer in the room is found by his actor number (LeftPlayers).
// - The match controller's network part (a NetworkMatch over the connector's client) is made
//   before the device joins, so the other device's networked input systems are seen however
//   early they come (PrepareMatch), and handed to the level at the start under "NetworkMatch"
//   (HandOverMatch).
// - The game's seat (GameLobbySeat): the device's connector, the crafting controller's design
//   store and the check of the peer's deck by this device's content.

#include <optional>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "mechanics/network/NetworkConnector.h"
#include "mechanics/network/NetworkMatch.h"
#include "mechanics/network/NetworkSignal.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace vandrel::lobby {

// The slots a set-up follows the connector's signals with.
struct RoomSlots {
    kel::basic::SlotDelegate connectionState;
    kel::basic::SlotDelegate roomState;
    kel::basic::SlotDelegate playerCount;
    kel::basic::SlotDelegate gameState;
};

// Connects the subscriber's slots to the connector's signals (a_follow), or disconnects them.
void FollowRoom(kel::network::NetworkConnector& a_connector,
                kel::basic::ISignalSubscriber* a_subscriber, const RoomSlots& a_slots,
                bool a_follow);

// The room player's actor number in decimal, as a key.
[[nodiscard]] kel::structure::Key ActorId(const platform::multiplayer::RoomPlayer& a_player);

// Whether the room player carries the property "SerializedDeckConfiguration".
[[nodiscard]] bool CarriesDeck(const platform::multiplayer::RoomPlayer& a_player);

// Publishes the player's deck and emits the deck signal from the sender; false, logged under
// the tag, without a deck, a room or when the record cannot be written or sent.
bool PublishDeck(kel::network::NetworkConnector& a_connector,
                 const kel::network::NetworkSignal& a_deckSignal,
                 const configuration::PlayerConfiguration& a_player, kel::basic::KObject* a_sender,
                 const char* a_tag);

// A peer's deck as this device takes it.
struct PeerDeckChoice {
    kel::game::configuration::DeckConfigurationPtr deck;
    herosystem::HeroPtr hero;
    kel::structure::Key faction;
};

// The room player's deck when it keeps the rules; none otherwise (logged by the check).
[[nodiscard]] std::optional<PeerDeckChoice> TakePeerDeck(
    const platform::multiplayer::RoomPlayer& a_peer, const NetworkLobbySeat& a_seat,
    const herosystem::HeroDB* a_heroes, const char* a_tag);

// The network part of the match over the connector's client; none without a client.
[[nodiscard]] kel::network::NetworkMatchPtr PrepareMatch(
    kel::network::NetworkConnector& a_connector);

// Stores the match under "NetworkMatch" (GameConfiguration::kNetworkMatch) for the level's
// controller; nothing without a match or a scene transfer store.
void HandOverMatch(const kel::network::NetworkMatchPtr& a_match);

// The ids of the listed network players ("NetworkPlayerType") no longer in the room.
[[nodiscard]] std::vector<kel::structure::Key> LeftPlayers(
    const std::vector<configuration::PlayerConfigurationPtr>& a_listed,
    const std::vector<platform::multiplayer::RoomPlayer>& a_room);

// The listed player takes the peer's deck, hero and faction; its entry (none: no entry) shows
// them, the cards made by the unit loader.
void GivePeerDeck(const PeerDeckChoice& a_choice, configuration::PlayerConfiguration& a_player,
                  const PlayerConfigListEntryPtr& a_entry,
                  const kel::game::unit::IUnitLoaderPtr& a_unitLoader);

// The seat of the running game; what is missing is logged under the tag.
[[nodiscard]] NetworkLobbySeat GameLobbySeat(const char* a_tag);

}  // namespace vandrel::lobby
