#pragma once
// ConfiguratorFactory: a scene's factory of configurators. It makes an EquipmentConfigurator
// with the id's key and binds it to the configurator view of that id below the factory's
// object; any other kind is refused with the error "ComponentFactory cant create type {0} of
// {1} id".

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentFactory.h"

namespace kel::game::crafting::engine {

class ConfiguratorFactory : public mvc::engine::ComponentFactory {
public:
    ConfiguratorFactory() = default;

protected:
    [[nodiscard]] mvc::KComponentPtr create(const RuntimeType& a_type,
                                            const basic::IncrementalIdPtr& a_id) override;
};

}  // namespace kel::game::crafting::engine

KEL_TYPE_NAME(kel::game::crafting::engine::ConfiguratorFactory,
              "KEL.Lib.Game.Crafting.Engine.ConfiguratorFactory")
