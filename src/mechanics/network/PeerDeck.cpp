/*
 * Decides whether a deck published by another player can be used in the match. The Accept
 * overloads go from the player's property to bytes to a decoded deck, which Check compares with
 * the lookup lists prepared in the constructor. Check and checkDesign return the first reason
 * against the deck, or nothing when it passes; reject turns a reason into a logged result without
 * a deck.
 */
#include "mechanics/network/PeerDeck.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "mechanics/network/WireKeys.h"
#include "platform/multiplayer/WireCodec.h"

namespace kel::network {
namespace {

using game::configuration::SerializedDeckConfiguration;
using game::configuration::SerializedUnitConfiguration;
using structure::Key;

constexpr const char* kTag = "PeerDeck";
// A received key as a log line shows it.
std::string Shown(const Key& a_key) {
    return ShownText(a_key.FullPath());
}

bool Contains(const std::vector<Key>& a_keys, const Key& a_key) {
    return std::find(a_keys.begin(), a_keys.end(), a_key) != a_keys.end();
}

// Gives a pointer into the vector, or null when no item has the id; it stays valid as long as the
// vector is not changed.
template <class T>
const T* FindById(const std::vector<T>& a_items, const Key& a_id) {
    const auto found = std::find_if(a_items.begin(), a_items.end(),
                                    [&a_id](const T& a_item) { return a_item.id == a_id; });
    return found != a_items.end() ? &*found : nullptr;
}

}  // namespace

PeerDeck::PeerDeck(const match::MatchContent& a_content, std::vector<PeerFaction> a_factions,
                   std::vector<Key> a_abilityIds)
    : m_factions(std::move(a_factions)), m_abilityIds(std::move(a_abilityIds)) {
    // A unit is found by its type (a design names its unit by type); the first unit of a
    // type stands for it.
    for (const match::ContentEntity& unit : a_content.Units()) {
        if (FindById(m_unitTypes, unit.type) == nullptr) {
            // The type goes into the id field, so FindById looks units up by type, while equipment
            // below is looked up by its own id.
            m_unitTypes.push_back(Entity{unit.type, unit.slots});
        }
    }
    for (const match::ContentEntity& equipment : a_content.Equipment()) {
        m_equipment.push_back(Entity{equipment.id, equipment.slots});
    }
    m_heroes = a_content.Heroes();
}

// Slots and equipment are parallel lists: equipment[i] is mounted in slots[i]. A design without
// slots, equipment or abilities passes if its unit type is known.
std::optional<std::string> PeerDeck::checkDesign(
    const SerializedUnitConfiguration& a_design) const {
    const std::string name = "the design " + Shown(a_design.ConfigId());
    const Entity* unit = FindById(m_unitTypes, a_design.UnitTypeId());
    if (unit == nullptr) {
        return Format("{0} has the unknown unit type {1}", name, Shown(a_design.UnitTypeId()));
    }
    const auto& slots = a_design.EquipmentSlotIds();
    const auto& equipment = a_design.EquipmentIds();
    // The loop below indexes both lists with the same i, so unequal lengths must be turned away
    // first.
    if (slots.size() != equipment.size()) {
        return Format("{0} has {1} slots and {2} equipment", name, slots.size(), equipment.size());
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!Contains(unit->slots, slots[i])) {
            return Format("{0} uses the slot {1}, which its unit does not offer", name,
                          Shown(slots[i]));
        }
        // Searches just the slots before position i; finding none gives the end of that range,
        // which is the iterator compared with. For slots A, B, A the pass at i = 2 searches A, B,
        // finds A at position 0 and reports it.
        if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(i), slots[i]) !=
            slots.begin() + static_cast<std::ptrdiff_t>(i)) {
            return Format("{0} uses the slot {1} twice", name, Shown(slots[i]));
        }
        const Entity* item = FindById(m_equipment, equipment[i]);
        if (item == nullptr) {
            return Format("{0} mounts the unknown equipment {1}", name, Shown(equipment[i]));
        }
        // The slot has to be accepted from both sides: offered by the unit, tested above, and
        // listed by the item.
        if (!Contains(item->slots, slots[i])) {
            return Format("{0} mounts {1} in the slot {2}, which it does not fit", name,
                          Shown(equipment[i]), Shown(slots[i]));
        }
    }
    for (const Key& ability : a_design.AbilityIds()) {
        if (!Contains(m_abilityIds, ability)) {
            return Format("{0} has the unknown ability {1}", name, Shown(ability));
        }
    }
    return std::nullopt;
}

std::optional<std::string> PeerDeck::Check(const SerializedDeckConfiguration& a_deck) const {
    // The entry is kept beyond this test, because its heroUnitType is needed for the last check.
    const auto faction =
        std::find_if(m_factions.begin(), m_factions.end(),
                     [&a_deck](const PeerFaction& a_f) { return a_f.faction == a_deck.Faction(); });
    if (faction == m_factions.end()) {
        return Format("the faction {0} is unknown", Shown(a_deck.Faction()));
    }
    const auto& designs = a_deck.UnitConfigurations();
    for (auto design = designs.begin(); design != designs.end(); ++design) {
        const Key& id = design->ConfigId();
        // The range stops before the current design, so it is not compared with itself. For the
        // ids 1, 2, 1 the third design is the one reported.
        if (std::any_of(designs.begin(), design, [&id](const SerializedUnitConfiguration& a_d) {
                return a_d.ConfigId() == id;
            })) {
            return Format("two designs have the id {0}", Shown(id));
        }
        if (auto reason = checkDesign(*design)) {
            return reason;
        }
    }
    const match::ContentHero* hero = FindById(m_heroes, a_deck.Hero());
    if (hero == nullptr) {
        return Format("the hero {0} is no hero of the content", Shown(a_deck.Hero()));
    }
    // Knowing the hero is not enough: a hero of another faction is turned down even if both
    // faction and hero exist in the content.
    if (hero->faction != a_deck.Faction()) {
        return Format("the hero {0} leads the {1}, not the {2}", Shown(a_deck.Hero()),
                      Shown(hero->faction), Shown(a_deck.Faction()));
    }
    // none_of is true for an empty range, so a deck without designs passes the loop above and is
    // turned down here.
    if (std::none_of(designs.begin(), designs.end(),
                     [&faction](const SerializedUnitConfiguration& a_d) {
                         return a_d.UnitTypeId() == faction->heroUnitType;
                     })) {
        return Format("no design is of the hero type {0}", Shown(faction->heroUnitType));
    }
    return std::nullopt;
}

// The deck stays unset and error holds the full sentence, for instance "the peer's deck is
// rejected: the peer published none".
PeerDeckResult PeerDeck::reject(const std::string& a_reason) {
    PeerDeckResult result;
    result.error = "the peer's deck is rejected: " + a_reason;
    debug::Logger::Error(kTag, result.error);
    return result;
}

PeerDeckResult PeerDeck::Accept(const std::optional<serialization::Bytes>& a_bytes) const {
    if (!a_bytes.has_value()) {
        return reject("the peer published none");
    }
    auto deck = SerializedDeckConfiguration::FromBytes(a_bytes);
    if (!deck.has_value()) {
        return reject("its bytes hold no readable deck");
    }
    // Decoding proves just that the bytes can be read as a deck; whether its keys exist and fit
    // together is settled here, before the deck is handed out.
    if (const auto reason = Check(*deck)) {
        return reject(*reason);
    }
    return PeerDeckResult{std::move(deck), {}};
}

PeerDeckResult PeerDeck::Accept(const platform::multiplayer::RoomPlayer& a_player) const {
    const auto* property = platform::multiplayer::FindProperty(
        a_player.properties,
        SerializedDeckConfiguration::k_SerializedDeckConfiguration().FullPath());
    if (property == nullptr) {
        // A missing property is passed on as absent bytes, so it gets the same reason as a peer
        // that published no deck.
        return Accept(std::nullopt);
    }
    // The kind is tested before AsBytes is called, as the property may hold another kind of value.
    if (property->Kind() != platform::multiplayer::ValueKind::Bytes) {
        return reject("the property holds no bytes");
    }
    return Accept(std::optional<serialization::Bytes>(property->AsBytes()));
}

}  // namespace kel::network
