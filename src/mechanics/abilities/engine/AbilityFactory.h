#pragma once
// AbilityFactory: the component factory "AbilityFactory" that turns an ability entry (links
// whose category is an equipment configuration id, with the module, stat, filter and template
// resources of its modules) into a working ability and its views.
//
// The model (createNewComponent): the command of the target kind named by the first module
// ("TargetType"), one module per module key, of the class the module type and that target kind
// give (moduleClass), with the module's stats added before AddAbilityModule; the filter chain of
// the filters the modules name, in order, the first one innermost; and the display name: the
// translation of the main module's id (namespace "Ability") when it has a "Sprite", else the
// generated name, none without a main module.
//
// The views (createBehavior): the shared ability template's view, which must be a
// ModularAbilityKBehavior, and one AbilityModuleKBehavior per module with a "Prefab" key,
// instantiated under the ability view from the entry's module template of that category.
//
// Data the table cannot serve: a first module whose target kind is none of the four refuses
// the ability (error "Ability {0} has unknown target type {1}"); a module whose type and target
// kind give no class is left out with its filters (error "Ability {0} has no module class for
// {1} with target type {2}"), as is a module key without a parameter resource (error "Module
// {0} cannot be found in {1}"); a unit-type filter without a "UnitType" key array allows no
// unit (error "Filter {0} has no UnitType in {1}"). Messages are tagged "AbilityFactory"
// unless said otherwise.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/target/ActorTargetFilter.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/AbilityResourceGenerator.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/modules/AbilityModule.h"

namespace kel::game::capability::engine {

class ModularAbilityKBehavior;

class AbilityFactory : public resource::engine::AbstractResourceLinkHolderFactory {
public:
    AbilityFactory() = default;

    // The module of the class that the module type and the target kind give (the table of the
    // class comment), with the id; none for a pair without a class.
    [[nodiscard]] static modules::AbilityModulePtr CreateModule(const structure::Key& a_moduleType,
                                                                const structure::Key& a_targetType,
                                                                const structure::Key& a_id);
    // The command of the target kind for the ability (which it becomes the Behavior of); none
    // for a key that is none of the four kinds.
    [[nodiscard]] static std::shared_ptr<behavior::ModularAbilityBehavior> CreateCommand(
        const structure::Key& a_targetType, const std::shared_ptr<capability::Ability>& a_ability);

protected:
    // The base binding, kept only when the view is a ModularAbilityKBehavior (another view is
    // unbound again and none is given); then the module views.
    mvc::engine::KComponentKBehavior* createBehavior(
        const basic::IncrementalIdPtr& a_id, const mvc::KComponentPtr& a_component) override;
    // The ability of the entry; none without an "AbilityModule" key array or with an unknown
    // target kind.
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;

private:
    // The module views of the ability's modules under the ability view.
    void createAbilityModularBehavior(const structure::Key& a_tag,
                                      const capability::Ability& a_ability,
                                      ModularAbilityKBehavior& a_view) const;
    // The view of one module, when it has a "Prefab" key and the entry that template.
    void createAbilityBehaviorModule(const structure::Key& a_tag,
                                     const capability::Ability& a_ability,
                                     const modules::AbilityModulePtr& a_module,
                                     ModularAbilityKBehavior& a_view) const;
    // The chain of the filters of the ids, in order, the first innermost; allow-all when no
    // filter was made.
    [[nodiscard]] static std::shared_ptr<target::ActorTargetFilter> createFilterHierarchy(
        const resource::ResourceLinks& a_resources, const std::vector<structure::Key>& a_filterIds);

    AbilityResourceGenerator m_generator;
};

}  // namespace kel::game::capability::engine

KEL_TYPE_NAME(kel::game::capability::engine::AbilityFactory,
              "KEL.Lib.Game.Capability.Engine.AbilityFactory")
