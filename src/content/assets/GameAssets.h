#pragma once
// The game's own assets, put in the engine's asset catalogue at start-up under the addresses the
// content names (CraftingController.h): the drawn pictures of the packaged manifest
// "Pictures/Manifest" (unit, equipment, set, hero, faction and ability pictures and the UI
// icons) and, for the packaged content database "DB/UnitsParts.db" read in place, a template
// under each of
//   <unit type>.GameTemplate, <unit type>.CraftingTemplate   the unit's view with its slots (a
//                                                            squad's for the types tagged
//                                                            "Tag.Squad"), shown as a flat unit
//                                                            shape in its faction's colour
//                                                            (unit::engine::kUnitShapeSize wide),
//                                                            labelled with its name; its
//                                                            "Action.Damage" is the weapon
//                                                            damage action, so an attack hurts
//   <equipment>.GameModel, <equipment>.CraftingModel         a turret view for a weapon, a
//                                                            crafting view for armour and items,
//                                                            shown as a small unlabelled mark
//   Ability.AbilityPrefab                                    the modular ability view with the
//                                                            effect actions every module plays
//   <module prefab>.AbilityModulePrefab                      an ability module view
// Templates are registered by their address and put in the catalogue under it; an address is
// never turned into a file path. Addresses already in the catalogue are kept as they are.
// A content database that cannot be read is logged (tag "GameAssets") and adds no template.

#include "platform/engine/Engine.h"

namespace vandrel::assets {

// The pictures, then the templates; gives how many assets were added.
int AddGameAssets(platform::Engine& a_engine);

}  // namespace vandrel::assets
