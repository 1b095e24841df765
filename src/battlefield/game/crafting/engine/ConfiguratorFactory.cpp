/*
 * Creates an EquipmentConfigurator named by the id's key; the id is tested before it is
 * dereferenced, and a null id or another type is logged and answered with null.
 */
#include "battlefield/game/crafting/engine/ConfiguratorFactory.h"

#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "core/basic/KObject.h"

namespace kel::game::crafting::engine {

mvc::KComponentPtr ConfiguratorFactory::create(const RuntimeType& a_type,
                                               const basic::IncrementalIdPtr& a_id) {
    if (a_id != nullptr && a_type == RuntimeType::Of<EquipmentConfigurator>()) {
        return basic::KObject::Make<EquipmentConfigurator>(a_id->Id());
    }
    logCantCreate(a_type, a_id);
    return nullptr;
}

}  // namespace kel::game::crafting::engine
