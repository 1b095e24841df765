#pragma once
// EditableAbilityCardControlKBehavior: the view of an editable ability card: the access card's
// binding, then its five child views (set in the scene data) are bound to the card's
// DeleteButton, EmptyOverlay, RemoveMarkOverlay, MountPreviewOverlay and AddButton, in this
// order; unbinding releases them after the card.

#include <cstddef>

#include "content/capability/EditableAbilityCardControl.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"

namespace vandrel::capability::engine {

class EditableAbilityCardControlKBehavior
    : public ui::control::engine::PartsView<ui::control::engine::AccessCardControlKBehavior,
                                            EditableAbilityCardControl, 5> {
public:
    // In the order of binding.
    enum Part : std::size_t {
        DeleteButton,
        EmptyOverlay,
        RemoveMarkOverlay,
        MountToAddOverlay,
        AddButton
    };

    EditableAbilityCardControlKBehavior();
};

}  // namespace vandrel::capability::engine

KEL_TYPE_NAME(vandrel::capability::engine::EditableAbilityCardControlKBehavior,
              "KEL.Game.Vandrel.Capability.Engine.EditableAbilityCardControlKBehavior")
