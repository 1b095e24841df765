#pragma once
// AbilityModuleKBehavior: the engine view of one ability module, made from the module's
// template. It carries the module's own actions (set in the template's scene data) and is the
// module's action access: binding a module gives the module this view's table, and once the
// ability is bound to its equipment the ability's lists follow the own ones (ExtendActions), so
// the module finds an id first among its own actions, then the ability's, then the
// equipment's.
//
// The own actions are initialised once, when the module is bound; the lists taken from the
// ability are shared, not initialised again. Actions and the parent are engine references.

#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "mechanics/abilities/engine/AbilityKBehavior.h"
#include "mechanics/abilities/modules/AbilityModule.h"
#include "platform/engine/Ref.h"

namespace kel::game::capability::engine {

class ModularAbilityKBehavior;

class AbilityModuleKBehavior : public mvc::engine::KComponentKBehavior,
                               public actionsystem::IActionAccess {
public:
    AbilityModuleKBehavior() = default;

    // The table the module looks its actions up in: the own actions, then what ExtendActions
    // added.
    [[nodiscard]] const actionsystem::ActionTable& Actions() const override {
        return m_actionAccess->Actions();
    }
    // The module's own actions only.
    [[nodiscard]] const actionsystem::ActionTable& OwnActions() const {
        return m_ownActions.Actions();
    }
    // The bound module; none while unbound or when the component is no module.
    [[nodiscard]] modules::AbilityModulePtr Module() const {
        return std::dynamic_pointer_cast<modules::AbilityModule>(KComponent());
    }

    // Sets the ability view the module view belongs to.
    void Own(ModularAbilityKBehavior* a_parent);
    // The ability view; none before Own or once it is gone.
    [[nodiscard]] ModularAbilityKBehavior* Parent() const;
    // The table becomes the own actions followed by every list of the access, shared (a later
    // call replaces what an earlier one added).
    void ExtendActions(const actionsystem::IActionAccess& a_access);

    // Scene value: the module's own actions.
    void SetActions(const std::vector<actionsystem::engine::ActionKBehavior*>& a_actions);

protected:
    // The base binding; then the own actions are registered (each initialised) and, for a
    // module, this view's table becomes its action access.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    std::vector<platform::Ref<actionsystem::engine::ActionKBehavior>> m_actionsSerialized;
    actionsystem::ActionAccess m_ownActions;
    // Shared with the module, which reads it as its action access.
    std::shared_ptr<actionsystem::ActionAccess> m_actionAccess =
        std::make_shared<actionsystem::ActionAccess>();
    platform::Ref<AbilityKBehavior> m_parent;  // always a ModularAbilityKBehavior
};

}  // namespace kel::game::capability::engine

KEL_TYPE_NAME(kel::game::capability::engine::AbilityModuleKBehavior,
              "KEL.Lib.Game.Capability.Engine.AbilityModuleKBehavior")
