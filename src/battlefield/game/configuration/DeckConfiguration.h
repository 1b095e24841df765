#pragma once
// DeckConfiguration: what a player takes into a match: a hero and unit configurations in
// order, under a name. A plain object shared by the deck store, the decks and the match
// configuration; its values do not change after construction, except through
// DBInsertDeckConfiguration.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::configuration {

class DeckConfiguration {
public:
    // A deck of the unit configurations in the given order (none entries are left out).
    DeckConfiguration(structure::Key a_configId, std::string a_configName, structure::Key a_hero,
                      std::vector<UnitConfigurationPtr> a_unitConfigurations)
        : m_configId(std::move(a_configId)),
          m_configName(std::move(a_configName)),
          m_hero(std::move(a_hero)),
          m_unitConfigurations(std::move(a_unitConfigurations)) {
        std::erase(m_unitConfigurations, nullptr);
    }
    virtual ~DeckConfiguration() = default;

    [[nodiscard]] const structure::Key& ConfigId() const noexcept { return m_configId; }
    [[nodiscard]] const std::string& ConfigName() const noexcept { return m_configName; }
    // The hero's key.
    [[nodiscard]] const structure::Key& Hero() const noexcept { return m_hero; }
    // The unit configurations, in deck order.
    [[nodiscard]] const std::vector<UnitConfigurationPtr>& UnitConfigurations() const noexcept {
        return m_unitConfigurations;
    }

protected:
    DeckConfiguration(const DeckConfiguration&) = default;

    void setConfigId(structure::Key a_configId) { m_configId = std::move(a_configId); }
    void setHero(structure::Key a_hero) { m_hero = std::move(a_hero); }

private:
    structure::Key m_configId;
    std::string m_configName;
    structure::Key m_hero;
    std::vector<UnitConfigurationPtr> m_unitConfigurations;
};

using DeckConfigurationPtr = std::shared_ptr<DeckConfiguration>;

// A deck to be written by DeckConfigurationDB: a new deck (ConfigId and Hero Key::Null())
// or a copy of a stored one. A successful write of a new deck gives it its stored key.
class DBInsertDeckConfiguration : public DeckConfiguration {
public:
    DBInsertDeckConfiguration(std::string a_configName,
                              std::vector<UnitConfigurationPtr> a_unitConfigurations)
        : DeckConfiguration(structure::Key::Null(), std::move(a_configName), structure::Key::Null(),
                            std::move(a_unitConfigurations)) {}
    explicit DBInsertDeckConfiguration(const DeckConfiguration& a_deck)
        : DeckConfiguration(a_deck) {}

    // Marks the deck as the stored one of the id.
    void SetConfigId(structure::Key a_configId) { setConfigId(std::move(a_configId)); }
    void SetHero(structure::Key a_hero) { setHero(std::move(a_hero)); }
};

using DBInsertDeckConfigurationPtr = std::shared_ptr<DBInsertDeckConfiguration>;

}  // namespace kel::game::configuration

KEL_TYPE_NAME(kel::game::configuration::DeckConfiguration,
              "KEL.Lib.Game.Configuration.DeckConfiguration")
KEL_TYPE_NAME(kel::game::configuration::DBInsertDeckConfiguration,
              "KEL.Lib.Game.Configuration.DBInsertDeckConfiguration")
