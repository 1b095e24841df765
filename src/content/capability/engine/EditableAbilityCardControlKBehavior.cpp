#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"

#include <memory>

namespace vandrel::capability::engine {

using EditableCard = EditableAbilityCardControl;

EditableAbilityCardControlKBehavior::EditableAbilityCardControlKBehavior()
    : m_parts({
          [](const EditableCard& a_card) -> kel::mvc::KComponentPtr {
              return a_card.DeleteButton();
          },
          [](const EditableCard& a_card) -> kel::mvc::KComponentPtr {
              return a_card.EmptyOverlay();
          },
          [](const EditableCard& a_card) -> kel::mvc::KComponentPtr {
              return a_card.RemoveMarkOverlay();
          },
          [](const EditableCard& a_card) -> kel::mvc::KComponentPtr {
              return a_card.MountPreviewOverlay();
          },
          [](const EditableCard& a_card) -> kel::mvc::KComponentPtr { return a_card.AddButton(); },
      }) {}

bool EditableAbilityCardControlKBehavior::initComponent(
    const kel::mvc::KComponentPtr& a_component) {
    if (!AccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    m_editableCard = std::dynamic_pointer_cast<EditableCard>(a_component);
    if (m_editableCard == nullptr) {
        return refuse(a_component, "EditableAbilityCardControl");
    }
    m_parts.Bind(*m_editableCard);
    return true;
}

void EditableAbilityCardControlKBehavior::RemoveComponent() {
    const std::shared_ptr<EditableCard> card = std::move(m_editableCard);
    m_editableCard = nullptr;
    AccessCardControlKBehavior::RemoveComponent();
    if (card != nullptr) {
        m_parts.Unbind(*card);
    }
}

}  // namespace vandrel::capability::engine
