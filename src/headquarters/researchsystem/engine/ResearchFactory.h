#pragma once
// ResearchFactory: the component factory that makes a Research of a research entry. The
// entry's "Parameter" resource gives its type ("ResearchType") and links ("ResearchLink"); only
// the types "Enable.Research" and "Enable.UnitSet" make a research, any other logs the error
// "ResearchFactory cant create Research for type {0}" (tag "ResearchFactory"). An entry without
// a type parameter or a stat resource makes none. The base factory pours the stats in, so
// "RadCost" and "TargetType" set the research's properties.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"

namespace vandrel::researchsystem::engine {

class ResearchFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
public:
    ResearchFactory() = default;

protected:
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
};

}  // namespace vandrel::researchsystem::engine

KEL_TYPE_NAME(vandrel::researchsystem::engine::ResearchFactory,
              "KEL.Game.Vandrel.ResearchSystem.Engine.ResearchFactory")
