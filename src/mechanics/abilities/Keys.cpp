/*
 * Fills the lists of module, target and filter types and hands out the key tables of the abilities
 * as shared instances. The lists take their keys from the k_type() of the classes themselves, so
 * they hold no second spelling of a class name. Building them here keeps the headers of those
 * classes out of Keys.h.
 */
#include "mechanics/abilities/Keys.h"

#include "battlefield/game/target/EnemyActorTargetFilter.h"
#include "core/structure/Singleton.h"
#include "mechanics/abilities/behavior/LaneTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"

namespace kel::game::capability {

// A new module type has to be added to this list by hand; nothing registers itself.
Keys::AbilityModulesKeys::AbilityModulesKeys()
    : Modules{modules::FireProjectileAbilityModule::k_type(),
              modules::StatModifyingAbilityModule::k_type(),
              modules::ActorInstantDestroyAbilityModule::k_type()} {}

// These are behaviour classes, because the target kind of an ability is decided by the class of
// its command.
Keys::TargetTypeKeys::TargetTypeKeys()
    : TargetTypes{behavior::OneActorTargetAbilityBehavior::k_type(),
                  behavior::NodeTargetAbilityBehavior::k_type(),
                  behavior::LaneTargetAbilityBehavior::k_type()} {}

Keys::TargetFilterTypeKeys::TargetFilterTypeKeys()
    : TargetFilterTypes{target::FriendActorTargetFilter::k_type(),
                        target::EnemyActorTargetFilter::k_type(),
                        target::UnitTypeActorTargetFilter::k_type()} {}

// This accessor and those below return a reference to the singleton's table, so callers read keys
// without copying a table or its lists.
const Keys::TypesKeys& Keys::Types() {
    return structure::Singleton<TypesKeys>::Instance();
}
const Keys::DatabaseTableKeys& Keys::Tables() {
    return structure::Singleton<DatabaseTableKeys>::Instance();
}
const Keys::DatabaseResourceKeys& Keys::Resource() {
    return structure::Singleton<DatabaseResourceKeys>::Instance();
}
const Keys::AbilityModulesKeys& Keys::AbilityModules() {
    return structure::Singleton<AbilityModulesKeys>::Instance();
}
const Keys::TargetTypeKeys& Keys::TargetType() {
    return structure::Singleton<TargetTypeKeys>::Instance();
}
const Keys::TargetFilterTypeKeys& Keys::TargetFilterType() {
    return structure::Singleton<TargetFilterTypeKeys>::Instance();
}

}  // namespace kel::game::capability
