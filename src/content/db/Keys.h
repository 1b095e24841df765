/*
 * Gathers the texts that readers use to build statements, pick values out of result rows and name
 * the properties they produce. The keys are grouped in nested structs by role, and code reaches a
 * group through its static accessor, as in Tables().Hero. Because a key's hash follows from its
 * text, changing a literal changes the key itself, while renaming a field affects just the C++
 * code. The same text may stand in more than one group, and such copies have to be changed
 * together.
 */
#pragma once
// Vandrel.DB.Keys: the names of every table and column of the game's databases, the result
// aliases and resource ids the readers build from them, and the ids of the resource managers.
// Every key is namespace-less, so its hash is that of its text; the texts are part of the
// stored format.

#include "core/structure/Key.h"

namespace vandrel::db {

struct Keys {
    // Tables and the columns named after them. Three fields are named apart from their
    // text: Keys ("Key"), Template ("Prefab") and TemplateKey ("PrefabKey").
    struct DatabaseTableKeys {
        // Within this struct the bare name Keys means this field and hides the enclosing struct of
        // the same name.
        kel::structure::Key Keys{"Key"};
        kel::structure::Key Unit{"Unit"};
        kel::structure::Key Equipment{"Equipment"};
        kel::structure::Key Part{"Part"};
        kel::structure::Key Ability{"Ability"};
        // The hero reader passes Hero, HeroKey and HeroTypeKey to its base in the order entity
        // table, key table, type key table. All three have the same C++ type, so the compiler
        // won't notice if they are swapped.
        kel::structure::Key Hero{"Hero"};
        kel::structure::Key Mission{"Mission"};
        // Serves twice in the mission reader: as the table that links players to missions, and as
        // the name of the parameter holding a mission's player collections. A new text would
        // change both.
        kel::structure::Key MissionPlayer{"MissionPlayer"};
        kel::structure::Key UnitKey{"UnitKey"};
        kel::structure::Key EquipmentKey{"EquipmentKey"};
        kel::structure::Key PartKey{"PartKey"};
        kel::structure::Key AbilityModuleKey{"AbilityModuleKey"};
        kel::structure::Key HeroKey{"HeroKey"};
        kel::structure::Key MissionKey{"MissionKey"};
        // Used by the mission reader as a property name, not as a table: the type it stores there
        // is read by way of MissionTypeKey.
        kel::structure::Key MissionType{"MissionType"};
        kel::structure::Key UnitTypeKey{"UnitTypeKey"};
        kel::structure::Key EquipmentTypeKey{"EquipmentTypeKey"};
        kel::structure::Key PartTypeKey{"PartTypeKey"};
        kel::structure::Key HeroTypeKey{"HeroTypeKey"};
        kel::structure::Key MissionTypeKey{"MissionTypeKey"};
        kel::structure::Key AbilityModule{"AbilityModule"};
        kel::structure::Key TargetFilter{"TargetFilter"};
        kel::structure::Key PartAbilityCombination{"PartAbilityCombination"};
        kel::structure::Key EquipmentAbilityCombination{"EquipmentAbilityCombination"};
        kel::structure::Key Research{"Research"};
        kel::structure::Key ResearchKey{"ResearchKey"};
        kel::structure::Key ResearchTypeKey{"ResearchTypeKey"};
        kel::structure::Key ResearchLink{"ResearchLink"};
        kel::structure::Key ResearchCompleted{"ResearchCompleted"};
        kel::structure::Key Slot{"Slot"};
        // Passed as the stat table by the hero reader and the mission reader alike, so its text
        // has to fit the database of each.
        kel::structure::Key Stat{"Stat"};
        kel::structure::Key Tag{"Tag"};
        // The text, not the field name, is what reaches the database: a statement built from this
        // key says "Prefab".
        kel::structure::Key Template{"Prefab"};
        kel::structure::Key LocationKey{"LocationKey"};
        kel::structure::Key PriorityKey{"PriorityKey"};
        kel::structure::Key LevelSceneKey{"LevelSceneKey"};
        kel::structure::Key StatKey{"StatKey"};
        kel::structure::Key StatKeyNamespace{"StatKeyNamespace"};
        // Also present in DatabaseResourceKeys with the same text, and so with the same hash.
        kel::structure::Key IdKey{"IdKey"};
        kel::structure::Key TemplateKey{"PrefabKey"};
        kel::structure::Key TagKey{"TagKey"};
        kel::structure::Key SlotKey{"SlotKey"};
        kel::structure::Key SetKey{"SetKey"};
        kel::structure::Key UnitConfiguration{"UnitConfiguration"};
        kel::structure::Key DefaultUnitConfiguration{"DefaultUnitConfiguration"};
        kel::structure::Key DeckConfiguration{"DeckConfiguration"};
        kel::structure::Key AbilityModuleTypeKey{"AbilityModuleTypeKey"};
        kel::structure::Key TargetFilterKey{"TargetFilterKey"};
        kel::structure::Key TargetFilterTypeKey{"TargetFilterTypeKey"};
        kel::structure::Key TargetTypeKey{"TargetTypeKey"};
        kel::structure::Key AbilityModuleStats{"AbilityModuleStats"};
        kel::structure::Key TargetFilterStats{"TargetFilterStats"};
        // The mission reader uses this as the id of a player row, and looks up that player's stats
        // by the id's value.
        kel::structure::Key PlayerId{"PlayerId"};
        // Kept apart from Stat: the mission reader opens one stat reader on each, Stat for the
        // missions' own values and PlayerStat for those of their players.
        kel::structure::Key PlayerStat{"PlayerStat"};
        kel::structure::Key PlayerTypeKey{"PlayerTypeKey"};
    };
    // Columns, result aliases (a table, a dot and one of these) and property names.
    struct DatabaseResourceKeys {
        // With the table "HeroKey", Hash and Name give the aliases "HeroKey.Hash" and
        // "HeroKey.Name". The table prefix keeps equal column names apart when one statement joins
        // several key tables.
        kel::structure::Key Hash{"Hash"};
        kel::structure::Key Name{"Name"};
        kel::structure::Key IdKey{"IdKey"};
        kel::structure::Key TypeKey{"TypeKey"};
        // The stat owner row of a faction's headquarters state.
        kel::structure::Key Base{"Base"};
        kel::structure::Key SlotKey{"SlotKey"};
        // The parameter holding an entity's slot keys.
        kel::structure::Key SlotResource{"Slot.Resource"};
        kel::structure::Key TagKey{"TagKey"};
        kel::structure::Key StatKey{"StatKey"};
        // Like its counterpart in DatabaseTableKeys, this field differs from its text, so search
        // for "PrefabKey" when tracing it in a statement.
        kel::structure::Key TemplateKey{"PrefabKey"};
        kel::structure::Key NamespaceKey{"NamespaceKey"};
        kel::structure::Key UnitConfigurationKey{"UnitConfigurationKey"};
        kel::structure::Key UnitConfigurationName{"UnitConfigurationName"};
        kel::structure::Key DeckConfigurationKey{"DeckConfigurationKey"};
        kel::structure::Key DeckConfigurationName{"DeckConfigurationName"};
        kel::structure::Key UnitKey{"UnitKey"};
        kel::structure::Key EquipmentKey{"EquipmentKey"};
        kel::structure::Key PartKey{"PartKey"};
        kel::structure::Key AbilityConfigurationId{"AbilityConfigurationId"};
        kel::structure::Key AbilityModuleKey{"AbilityModuleKey"};
        kel::structure::Key TargetFilterId{"TargetFilterId"};
        // The type keys from here on repeat texts of DatabaseTableKeys, such as "UnitTypeKey";
        // change one copy alone and the two groups no longer name the same thing.
        kel::structure::Key UnitTypeKey{"UnitTypeKey"};
        kel::structure::Key EquipmentTypeKey{"EquipmentTypeKey"};
        kel::structure::Key PartTypeKey{"PartTypeKey"};
        kel::structure::Key AbilityModuleTypeKey{"AbilityModuleTypeKey"};
        kel::structure::Key AbilityBehaviorModules{"AbilityBehaviorModules"};
        kel::structure::Key TargetFilterTypeKey{"TargetFilterTypeKey"};
        kel::structure::Key FilteredUnitTypes{"FilteredUnitTypes"};
        kel::structure::Key TargetTypeKey{"TargetTypeKey"};
        kel::structure::Key Value{"Value"};
        kel::structure::Key ResourceIdCategoryHash{"ResourceIdCategoryHash"};
        kel::structure::Key ResourceIdCategoryName{"ResourceIdCategoryName"};
    };
    // Two of these fields are named apart from their text: TemplateCraftingId is "3D.Crafting" and
    // UICardImageId is "Sprite". Look for the text, not the field, when matching stored ids.
    struct ResourceKeys {
        kel::structure::Key TemplateCraftingId{"3D.Crafting"};
        kel::structure::Key UICardImageId{"Sprite"};
        kel::structure::Key DetailImage{"DetailImage"};
    };
    // The ids (and log tags) of the crafting controller's resource managers.
    struct ResourceManagerKeys {
        kel::structure::Key UnitTemplateResourceManager{"UnitTemplateResourceManager"};
        kel::structure::Key UnitSpriteResourceManager{"UnitSpriteResourceManager"};
        kel::structure::Key UnitIconResourceManager{"UnitIconResourceManager"};
        kel::structure::Key EquipmentTemplateResourceManager{"EquipmentTemplateResourceManager"};
        kel::structure::Key EquipmentSpriteResourceManager{"EquipmentSpriteResourceManager"};
        kel::structure::Key HeroPropertyResourceManager{"HeroPropertyResourceManager"};
        kel::structure::Key HeroSpriteResourceManager{"HeroSpriteResourceManager"};
        kel::structure::Key AbilitySpriteResourceManager{"AbilitySpriteResourceManager"};
        kel::structure::Key AbilityTemplateResourceManager{"AbilityTemplateResourceManager"};
    };
    struct AbilityModuleKeys {
        kel::structure::Key StatModifierAbilityModule{"StatModifierAbilityModule"};
        // Has no "AbilityModule" ending, unlike its neighbour; adding one for symmetry would make
        // a different key with a different hash.
        kel::structure::Key DestroyNode{"DestroyNode"};
    };
    struct TargetTypeKeys {
        kel::structure::Key Node{"Node"};
        kel::structure::Key Actor{"Actor"};
    };
    // The word order differs between the two texts, "EnemyNode" against "ActorEnemy", so neither
    // can be derived from the other by swapping the target's name.
    struct TargetFilterTypeKeys {
        kel::structure::Key EnemyNodeTargetFilter{"EnemyNodeTargetFilter"};
        kel::structure::Key ActorEnemyTargetFilter{"ActorEnemyTargetFilter"};
    };

    // The references lead to shared sets, so a caller may bind one once and use it throughout a
    // method, as the mission reader does with Tables().
    static const DatabaseTableKeys& Tables();
    static const DatabaseResourceKeys& Resource();
    static const ResourceKeys& ResourceType();
    static const ResourceManagerKeys& ResourceManager();
    static const AbilityModuleKeys& AbilityModule();
    static const TargetTypeKeys& TargetType();
    static const TargetFilterTypeKeys& TargetFilterType();
};

}  // namespace vandrel::db
