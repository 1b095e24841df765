#pragma once
// ModifierFactory: a resource-link-holder factory of the equipment family that makes nothing
// (every entry gives none, which the base factory logs). The game installs no modifier factory:
// modifiers are made by the abilities that lay them.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace vandrel::crafting::engine {

class ModifierFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
public:
    ModifierFactory() = default;

protected:
    // None, whatever the entry holds.
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::ModifierFactory,
              "KEL.Game.Vandrel.Crafting.Engine.ModifierFactory")
