#pragma once
// TemplateComponentFactory: a component factory whose views are instances of templates set
// up in the editor, held by the TemplateResourceManagerKBehavior among its children. A
// component made for a LoadId is bound to a new instance of the first template its links
// name (see TemplateCreatorComponentKBehaviorDB).

#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/engine/ComponentFactory.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::resource::engine {

class TemplateComponentFactory : public mvc::engine::ComponentFactory {
public:
    TemplateComponentFactory() = default;

protected:
    // The template table over every template of the manager behaviour found among the
    // children (its manager made and bound first when it has none), instantiating under the
    // factory's own object. Without such a behaviour: an error and a table of no templates.
    [[nodiscard]] std::shared_ptr<mvc::engine::IComponentKBehaviorDB> createDB() override;

private:
    platform::Ref<TemplateResourceManagerKBehavior> m_templateResourceManager;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::TemplateComponentFactory,
              "KEL.Lib.Resource.Engine.TemplateComponentFactory")
