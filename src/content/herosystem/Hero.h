#pragma once
// Hero: the leader of a side and of a deck. It belongs to a faction and names the unit types
// a deck holds: its own unit type first, then the types of its three deck slots. Its stats are
// those stored for it ("Faction", the slot stats and the numbers); its property "Name" is its
// translated name (namespace "Hero"; without a text, its key's full path), and the hero
// factory adds the property "UnitType", its faction. It holds abilities up to the library's
// limit (Game.Crafting.Constants.MaxAbilityAmount), each once (abilities compare by id).
//
// Make heroes with KObject::Make<Hero>(id, faction, supported types, links); the constructor
// needs a running engine (the translator).

#include <memory>
#include <vector>

#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/IAbilityHolder.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::herosystem {

class Hero : public kel::stats::StatSet,
             public kel::resource::IResourceLinkHolder,
             public kel::game::unit::IAbilityHolder {
public:
    Hero(kel::structure::Key a_id, kel::structure::Key a_faction,
         std::vector<kel::structure::Key> a_supportedTypes,
         kel::resource::ResourceLinksPtr a_resourceLinks);

    // The hero's entry of the hero model: its parameters, stats, card and detail sprites and
    // faction icon.
    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_resources; }
    void SetResources(kel::resource::ResourceLinksPtr a_resources) {
        m_resources = std::move(a_resources);
    }
    // "Council" or "Vuzu".
    [[nodiscard]] const kel::structure::Key& Faction() const noexcept { return m_faction; }
    void SetFaction(kel::structure::Key a_faction) { m_faction = std::move(a_faction); }
    // The hero's unit type, then the unit types of its deck slots.
    [[nodiscard]] const std::vector<kel::structure::Key>& SupportedUnitTypes() const noexcept {
        return m_supportedUnitTypes;
    }

    [[nodiscard]] const std::vector<kel::game::unit::AbilityPtr>& Abilities() const override {
        return m_abilities;
    }
    // Appends the ability; false when it is none, held already, or the hero holds as many
    // as the library's limit.
    bool AddAbility(const kel::game::unit::AbilityPtr& a_ability) override;

private:
    std::vector<kel::game::unit::AbilityPtr> m_abilities;
    std::vector<kel::structure::Key> m_supportedUnitTypes;
    kel::resource::ResourceLinksPtr m_resources;
    kel::structure::Key m_faction;
};

using HeroPtr = std::shared_ptr<Hero>;

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::Hero, "KEL.Game.Vandrel.HeroSystem.Hero")
