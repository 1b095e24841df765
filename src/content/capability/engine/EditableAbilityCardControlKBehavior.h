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

class EditableAbilityCardControlKBehavior : public ui::control::engine::AccessCardControlKBehavior {
public:
    // In the order of binding.
    enum Part : std::size_t {
        DeleteButton,
        EmptyOverlay,
        RemoveMarkOverlay,
        MountToAddOverlay,
        AddButton,
        PartCount
    };

    EditableAbilityCardControlKBehavior();

    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ui::control::engine::ChildViews<EditableAbilityCardControl, PartCount> m_parts;
    std::shared_ptr<EditableAbilityCardControl> m_editableCard;
};

}  // namespace vandrel::capability::engine

KEL_TYPE_NAME(vandrel::capability::engine::EditableAbilityCardControlKBehavior,
              "KEL.Game.Vandrel.Capability.Engine.EditableAbilityCardControlKBehavior")
