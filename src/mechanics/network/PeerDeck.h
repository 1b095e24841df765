#pragma once
// PeerDeck: the check a deck published by the other device of a network match (the player
// property "SerializedDeckConfiguration") passes before this device accepts the peer. The
// bytes are decoded as the fixed-schema record (SerializedDeckConfiguration::FromBytes, with
// its caps), then every id is checked against this device's content:
// - the faction is one of the known factions;
// - every design's unit type is a unit of the content; its slot and equipment arrays line
//   up, each slot is one that unit offers (once), each equipment is equipment of the content
//   that fits its slot; its ability ids are known abilities (without known abilities, a
//   design carries none); no two designs share an id;
// - the hero is a hero of the content that leads the deck's faction, and one of the designs
//   is of the faction's hero type (the design its hero unit is built from).
// Received keys are only compared (by hash, as keys compare) with the content's keys; no key
// is made from a received name, so nothing is registered or interned. The check changes
// nothing; a rejected deck is logged as an error (tag "PeerDeck") and the caller drops the
// peer.

#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/configuration/SerializedDeckConfiguration.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "mechanics/match/MatchContent.h"
#include "platform/multiplayer/IMultiplayerClient.h"

namespace kel::network {

// A faction a peer may play, as a player's configuration names it: the faction and the unit
// type of its hero.
struct PeerFaction {
    structure::Key faction;
    structure::Key heroUnitType;
};

// What the accept step gives: the deck when accepted, else the reason it was rejected.
struct PeerDeckResult {
    std::optional<game::configuration::SerializedDeckConfiguration> deck;
    std::string error;

    [[nodiscard]] bool Accepted() const noexcept { return deck.has_value(); }
};

class PeerDeck {
public:
    // The rules of the content: its units, equipment and heroes, the factions a peer may play, and
    // the ability configuration ids a design may carry (none given: no design carries one).
    PeerDeck(const match::MatchContent& a_content, std::vector<PeerFaction> a_factions,
             std::vector<structure::Key> a_abilityIds = {});

    // Why the deck breaks the rules; none when it keeps them.
    [[nodiscard]] std::optional<std::string> Check(
        const game::configuration::SerializedDeckConfiguration& a_deck) const;

    // The deck of the property's bytes when they hold one that keeps the rules; otherwise no
    // deck, and the error "the peer's deck is rejected: {reason}" logged and returned.
    [[nodiscard]] PeerDeckResult Accept(const std::optional<serialization::Bytes>& a_bytes) const;
    // The same for the player's property "SerializedDeckConfiguration"; a player without the
    // property, or whose property holds no bytes, is rejected.
    [[nodiscard]] PeerDeckResult Accept(const platform::multiplayer::RoomPlayer& a_player) const;

private:
    // What a unit or an equipment of the content offers or fits.
    struct Entity {
        structure::Key id;
        std::vector<structure::Key> slots;
    };

    [[nodiscard]] std::optional<std::string> checkDesign(
        const game::configuration::SerializedUnitConfiguration& a_design) const;
    [[nodiscard]] static PeerDeckResult reject(const std::string& a_reason);

    std::vector<Entity> m_unitTypes;
    std::vector<Entity> m_equipment;
    std::vector<match::ContentHero> m_heroes;
    std::vector<PeerFaction> m_factions;
    std::vector<structure::Key> m_abilityIds;
};

}  // namespace kel::network
