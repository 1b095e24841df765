#pragma once
// The views of the access cards.
//
// AccessCardControlKBehavior: the selectable item view's binding (the select button), then the
// first property access view among its children is bound to the card's PropertyControl and the
// first resource-link access view to its ResourceLinksControl; then it follows the card's
// "Select" (the selection indicator is active while the card is selected) and "Disabled" (the
// disabled indicator is active while it is disabled). The indicators change only on the next
// change, not at binding. Unbinding releases the selectable item view first, then switches
// both indicators off and releases the two access views. Both indicators are optional.
//
// FadingAccessCardControlKBehavior: the card's binding, then its fader fades the pictures in
// each time the card's properties are loaded, and at once when the card carries a payload
// already. The fader is any behaviour of the scene data that is an ICardFader.
//
// DragAccessCardControlKBehavior: the card's binding, then the drag button view is bound to
// the card's DragButton; the drag area indicator (optional) follows the selection indicator.
//
// EquipmentCardControlKBehavior: the fading binding, then the requirements and mounted views
// are bound to the card's RequirementsItem and MountedItem and the ability card view to its
// AbilityCard; unbinding releases the three after the card.
//
// UnitCardControlKBehavior (fading) and UnitTypeCardControlKBehavior add nothing: their
// classes let the template factory give those cards their own templates.

#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/DragButtonControlKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::ui::control::engine {

// What fades a card's pictures in (the game's cross-fader implements it).
class ICardFader {
public:
    virtual ~ICardFader() = default;
    virtual void Fade() = 0;
};

class AccessCardControlKBehavior : public kel::ui::engine::SelectableItemKBehavior {
public:
    AccessCardControlKBehavior() = default;

    [[nodiscard]] const AccessCardControlPtr& Card() const noexcept { return m_card; }
    void SetSelectionIndicator(platform::SceneObject* a_indicator) {
        m_selectionIndicator = a_indicator;
    }
    void SetDisabledIndicator(platform::SceneObject* a_indicator) {
        m_disabledIndicator = a_indicator;
    }
    [[nodiscard]] kel::ui::engine::PropertyAccessViewControlKBehavior* PropertyView()
        const noexcept {
        return m_propertyView.Get();
    }
    [[nodiscard]] kel::ui::engine::ResourceLinksAccessViewControlKBehavior* ResourceView()
        const noexcept {
        return m_resourceView.Get();
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    // Shows or hides the selection indicator (when there is one).
    virtual void setSelectionIndicatorActive(bool a_active);

private:
    void selectSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void disabledSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<platform::SceneObject> m_selectionIndicator;
    platform::Ref<platform::SceneObject> m_disabledIndicator;
    platform::Ref<kel::ui::engine::PropertyAccessViewControlKBehavior> m_propertyView;
    platform::Ref<kel::ui::engine::ResourceLinksAccessViewControlKBehavior> m_resourceView;
    AccessCardControlPtr m_card;
};

class FadingAccessCardControlKBehavior : public AccessCardControlKBehavior {
public:
    FadingAccessCardControlKBehavior() = default;

    // The fader: a behaviour that is an ICardFader (another behaviour fades nothing).
    void SetFader(platform::Behavior* a_fader) { m_fadeKBehavior = a_fader; }

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    void loadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void fade();

    platform::Ref<platform::Behavior> m_fadeKBehavior;
};

class DragAccessCardControlKBehavior : public AccessCardControlKBehavior {
public:
    DragAccessCardControlKBehavior() = default;

    void SetDragButtonView(kel::ui::engine::DragButtonControlKBehavior* a_view) {
        m_dragButtonControl = a_view;
    }
    void SetDragAreaIndicator(platform::SceneObject* a_indicator) {
        m_dragAreaIndicator = a_indicator;
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;
    void setSelectionIndicatorActive(bool a_active) override;

private:
    platform::Ref<kel::ui::engine::DragButtonControlKBehavior> m_dragButtonControl;
    platform::Ref<platform::SceneObject> m_dragAreaIndicator;
    DragAccessCardControlPtr m_dragCard;
};

class EquipmentCardControlKBehavior : public FadingAccessCardControlKBehavior {
public:
    EquipmentCardControlKBehavior() = default;

    void SetRequirementsIndicator(kel::ui::engine::UIItemKBehavior* a_view) {
        m_requirementsIndicator = a_view;
    }
    void SetMountedIndicator(kel::ui::engine::UIItemKBehavior* a_view) {
        m_mountedIndicator = a_view;
    }
    void SetAbilityCard(AccessCardControlKBehavior* a_view) { m_abilityCard = a_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::UIItemKBehavior> m_requirementsIndicator;
    platform::Ref<kel::ui::engine::UIItemKBehavior> m_mountedIndicator;
    platform::Ref<AccessCardControlKBehavior> m_abilityCard;
    EquipmentCardControlPtr m_equipmentCard;
};

class UnitCardControlKBehavior : public FadingAccessCardControlKBehavior {};

class UnitTypeCardControlKBehavior : public AccessCardControlKBehavior {};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::AccessCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.AccessCardControlKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::FadingAccessCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.FadingAccessCardControlKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::DragAccessCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.DragAccessCardControlKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::EquipmentCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.EquipmentCardControlKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::UnitCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.UnitCardControlKBehavior")
KEL_TYPE_NAME(vandrel::ui::control::engine::UnitTypeCardControlKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.UnitTypeCardControlKBehavior")
