#pragma once
// The game's resource selectors: what a screen asks the crafting controller to load
// (CraftingController::Load). Each names, per family ("Unit", "Equipment", "Hero"), the
// resource kinds wanted, in order (template kinds of the namespace "Prefab", sprite kinds of the
// namespace "Sprite"), and the unit types, equipment and heroes come from the selector's class:
//
//   UnitBasicResourceSelector  the eight unit types, Council's then Vuzu's; no equipment, no heroes
//   FactionResourceSelector    the faction's four unit types; the equipment mounted in the
//                              player's designs of those types; every hero sprite (LoadHeroes)
//   UnitTypeResourceSelector   its unit type; every equipment that fits a slot of the type's
//                              default design's unit; no heroes
//   DeckListResourceSelector   the unit types of the decks' designs; the equipment mounted in
//                              them; the decks' heroes with the "Hero" kinds (LoadHeroes)
//   HeroResourceSelector       every hero sprite (LoadHeroes); nothing else
//
// The unload mode is carried for the callers; the crafting controller unloads nothing.

#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceSelector.h"

namespace vandrel::crafting {

class UnitBasicResourceSelector : public kel::resource::ResourceSelector {
public:
    UnitBasicResourceSelector(FamilyKeys a_kinds, UnloadMode a_unload)
        : ResourceSelector(std::move(a_kinds), a_unload) {}
};

class UnitTypeResourceSelector : public kel::resource::ResourceSelector {
public:
    UnitTypeResourceSelector(kel::structure::Key a_unitType, FamilyKeys a_kinds,
                             UnloadMode a_unload)
        : ResourceSelector(std::move(a_kinds), a_unload), m_unitType(std::move(a_unitType)) {}

    [[nodiscard]] const kel::structure::Key& UnitType() const noexcept { return m_unitType; }
    void SetUnitType(kel::structure::Key a_unitType) { m_unitType = std::move(a_unitType); }

private:
    kel::structure::Key m_unitType;
};

class HeroResourceSelector : public kel::resource::ResourceSelector {
public:
    // No kinds, the unload mode None, the heroes loaded.
    HeroResourceSelector() : ResourceSelector({}, UnloadMode::None) {}
    HeroResourceSelector(bool a_loadHeroes, FamilyKeys a_kinds, UnloadMode a_unload)
        : ResourceSelector(std::move(a_kinds), a_unload), m_loadHeroes(a_loadHeroes) {}

    [[nodiscard]] bool LoadHeroes() const noexcept { return m_loadHeroes; }
    void SetLoadHeroes(bool a_loadHeroes) noexcept { m_loadHeroes = a_loadHeroes; }

private:
    bool m_loadHeroes = true;
};

class FactionResourceSelector : public HeroResourceSelector {
public:
    FactionResourceSelector(kel::structure::Key a_faction, bool a_loadHeroes, FamilyKeys a_kinds,
                            UnloadMode a_unload)
        : HeroResourceSelector(a_loadHeroes, std::move(a_kinds), a_unload),
          m_faction(std::move(a_faction)) {}

    [[nodiscard]] const kel::structure::Key& Faction() const noexcept { return m_faction; }
    void SetFaction(kel::structure::Key a_faction) { m_faction = std::move(a_faction); }

private:
    kel::structure::Key m_faction;
};

class DeckListResourceSelector : public HeroResourceSelector {
public:
    using DeckList = std::vector<kel::game::configuration::DeckConfigurationPtr>;

    DeckListResourceSelector(DeckList a_decks, bool a_loadHeroes, FamilyKeys a_kinds,
                             UnloadMode a_unload)
        : HeroResourceSelector(a_loadHeroes, std::move(a_kinds), a_unload),
          m_decks(std::move(a_decks)) {}

    [[nodiscard]] const DeckList& Decks() const noexcept { return m_decks; }
    void SetDecks(DeckList a_decks) { m_decks = std::move(a_decks); }

private:
    DeckList m_decks;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitBasicResourceSelector,
              "KEL.Game.Vandrel.Crafting.UnitBasicResourceSelector")
KEL_TYPE_NAME(vandrel::crafting::UnitTypeResourceSelector,
              "KEL.Game.Vandrel.Crafting.UnitTypeResourceSelector")
KEL_TYPE_NAME(vandrel::crafting::HeroResourceSelector,
              "KEL.Game.Vandrel.Crafting.HeroResourceSelector")
KEL_TYPE_NAME(vandrel::crafting::FactionResourceSelector,
              "KEL.Game.Vandrel.Crafting.FactionResourceSelector")
KEL_TYPE_NAME(vandrel::crafting::DeckListResourceSelector,
              "KEL.Game.Vandrel.Crafting.DeckListResourceSelector")
