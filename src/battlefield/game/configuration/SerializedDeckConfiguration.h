#pragma once
// SerializedDeckConfiguration: the form in which a deck travels to the other player of a
// network match, published as the player property "SerializedDeckConfiguration": the deck's
// id, name and hero, the publishing player's faction and the deck's unit designs in order.
// A value on the serializer's allow-list (tag 0x07; the layout is in docs/DESIGN.md,
// "Serialized values"): ObjectSerialization turns it into bytes and back.

#include <optional>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/SerializedUnitConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::configuration {

class SerializedDeckConfiguration {
public:
    SerializedDeckConfiguration(structure::Key a_configId, std::string a_configName,
                                structure::Key a_faction, structure::Key a_hero,
                                std::vector<SerializedUnitConfiguration> a_unitConfigurations);
    // The serialized form of the deck, published by a player of the faction.
    SerializedDeckConfiguration(const DeckConfiguration& a_deck, structure::Key a_faction);

    // The key "SerializedDeckConfiguration", the name of the player property.
    static const structure::Key& k_SerializedDeckConfiguration() {
        return structure::StaticKey<"SerializedDeckConfiguration">();
    }

    // The deck the bytes hold; none for no bytes, and none with a logged error for bytes
    // that hold anything else (a deck that breaks the layout included).
    [[nodiscard]] static std::optional<SerializedDeckConfiguration> FromBytes(
        const std::optional<serialization::Bytes>& a_bytes);

    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const std::string& ConfigName() const noexcept { return m_configName; }
    [[nodiscard]] const structure::Key& Faction() const noexcept { return m_faction; }
    [[nodiscard]] const structure::Key& Hero() const noexcept { return m_hero; }
    [[nodiscard]] const std::vector<SerializedUnitConfiguration>& UnitConfigurations()
        const noexcept {
        return m_unitConfigurations;
    }

    friend bool operator==(const SerializedDeckConfiguration&,
                           const SerializedDeckConfiguration&) = default;

private:
    structure::Key m_configId;
    std::string m_configName;
    structure::Key m_faction;
    structure::Key m_hero;
    std::vector<SerializedUnitConfiguration> m_unitConfigurations;
};

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::SerializedDeckConfiguration,
              "KEL.Lib.Game.Configuration.SerializedDeckConfiguration")
