/*
 * Binds card models to their views in layers. Each initComponent runs its base class's first,
 * stops if that fails, and then adds its own bindings, narrowing the component to a more specific
 * card type where it needs one. Each RemoveComponent moves its card pointer into a local before
 * calling the base, so its child views can still be unbound from that card afterwards. The
 * indicators are driven by slots that ignore the signal's parameter and read the state from the
 * card.
 */
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"

#include <memory>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

namespace {

// Accepts null, so callers can pass an indicator that was never set.
void SetActive(platform::SceneObject* a_object, bool a_active) {
    if (a_object != nullptr) {
        a_object->SetActive(a_active);
    }
}

}  // namespace

bool AccessCardControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!SelectableItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_card = std::dynamic_pointer_cast<AccessCardControl>(a_component);
    if (m_card == nullptr) {
        return refuse(a_component, "AccessCardControl");
    }
    // The search runs only while the reference is empty, so a view found at one binding is used
    // again at the next.
    if (m_propertyView.Get() == nullptr) {
        m_propertyView =
            Object().GetBehaviorInChildren<kel::ui::engine::PropertyAccessViewControlKBehavior>(
                true);
    }
    if (m_resourceView.Get() == nullptr) {
        m_resourceView =
            Object()
                .GetBehaviorInChildren<kel::ui::engine::ResourceLinksAccessViewControlKBehavior>(
                    true);
    }
    BindChild(m_propertyView.Get(), m_card->PropertyControl());
    BindChild(m_resourceView.Get(), m_card->ResourceLinksControl());
    const auto& keys = kel::ui::Keys::Item::Button();
    (void)m_card->Connect(this, keys.Select,
                          SlotDelegate(this, &AccessCardControlKBehavior::selectSlot));
    (void)m_card->Connect(this, keys.Disabled,
                          SlotDelegate(this, &AccessCardControlKBehavior::disabledSlot));
    return true;
}

void AccessCardControlKBehavior::RemoveComponent() {
    // With the member emptied before the base call, a Select or Disabled signal arriving during
    // the unbinding finds no card and changes nothing. The local shares ownership, which keeps the
    // card alive until its controls are unbound below.
    const AccessCardControlPtr card = std::move(m_card);
    m_card = nullptr;
    SelectableItemKBehavior::RemoveComponent();
    // A view that holds no card, such as one already released, has no children to unbind and
    // leaves its indicators as they are.
    if (card == nullptr) {
        return;
    }
    // Binding does not set the indicators, so without these two calls the marks of this card would
    // still show on the next one until its first change.
    setSelectionIndicatorActive(false);
    SetActive(m_disabledIndicator.Get(), false);
    UnbindChild(m_propertyView.Get(), card->PropertyControl());
    UnbindChild(m_resourceView.Get(), card->ResourceLinksControl());
}

void AccessCardControlKBehavior::setSelectionIndicatorActive(bool a_active) {
    SetActive(m_selectionIndicator.Get(), a_active);
}

void AccessCardControlKBehavior::selectSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_card != nullptr) {
        setSelectionIndicatorActive(m_card->Selected());
    }
}

void AccessCardControlKBehavior::disabledSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_card != nullptr) {
        SetActive(m_disabledIndicator.Get(), m_card->Disabled());
    }
}

bool FadingAccessCardControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!AccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    (void)Card()->PropertyControl()->Connect(
        this, kel::basic::Keys::Signal().Loaded,
        SlotDelegate(this, &FadingAccessCardControlKBehavior::loadedSlot));
    // Without this, a card filled before its view was bound would not fade in until its properties
    // were loaded again.
    if (!Card()->IsEmpty()) {
        fade();
    }
    return true;
}

void FadingAccessCardControlKBehavior::loadedSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    fade();
}

void FadingAccessCardControlKBehavior::fade() {
    // The cast goes sideways from the behaviour to the interface at run time. It gives null both
    // for an unset fader and for a behaviour that is no ICardFader, so neither needs its own test.
    if (auto* fader = dynamic_cast<ICardFader*>(m_fadeKBehavior.Get())) {
        fader->Fade();
    }
}

bool DragAccessCardControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!AccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    m_dragCard = std::dynamic_pointer_cast<DragAccessCardControl>(a_component);
    if (m_dragCard == nullptr) {
        return refuse(a_component, "DragAccessCardControl");
    }
    // A view given through SetDragButtonView takes precedence; the children are searched only when
    // there is none.
    if (m_dragButtonControl.Get() == nullptr) {
        m_dragButtonControl =
            Object().GetBehaviorInChildren<kel::ui::engine::DragButtonControlKBehavior>(true);
    }
    BindChild(m_dragButtonControl.Get(), m_dragCard->DragButton());
    return true;
}

void DragAccessCardControlKBehavior::RemoveComponent() {
    const DragAccessCardControlPtr card = std::move(m_dragCard);
    m_dragCard = nullptr;
    // For a bound card the base switches the selection indicator off through the virtual
    // setSelectionIndicatorActive, which lands in the override below. The drag area indicator
    // therefore goes off with it and needs no line here.
    AccessCardControlKBehavior::RemoveComponent();
    if (card != nullptr) {
        UnbindChild(m_dragButtonControl.Get(), card->DragButton());
    }
}

void DragAccessCardControlKBehavior::setSelectionIndicatorActive(bool a_active) {
    AccessCardControlKBehavior::setSelectionIndicatorActive(a_active);
    SetActive(m_dragAreaIndicator.Get(), a_active);
}

bool EquipmentCardControlKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FadingAccessCardControlKBehavior::initComponent(a_component)) {
        return false;
    }
    m_equipmentCard = std::dynamic_pointer_cast<EquipmentCardControl>(a_component);
    if (m_equipmentCard == nullptr) {
        return refuse(a_component, "EquipmentCardControl");
    }
    // Unlike the property and resource views, these three are not searched for among the children:
    // only the views given through the setters are used.
    BindChild(m_requirementsIndicator.Get(), m_equipmentCard->RequirementsItem());
    BindChild(m_mountedIndicator.Get(), m_equipmentCard->MountedItem());
    BindChild(m_abilityCard.Get(), m_equipmentCard->AbilityCard());
    return true;
}

void EquipmentCardControlKBehavior::RemoveComponent() {
    const EquipmentCardControlPtr card = std::move(m_equipmentCard);
    m_equipmentCard = nullptr;
    // The fading view has no RemoveComponent of its own, so this runs the plain access card's,
    // which clears the indicators and releases the property and resource views.
    FadingAccessCardControlKBehavior::RemoveComponent();
    if (card != nullptr) {
        UnbindChild(m_requirementsIndicator.Get(), card->RequirementsItem());
        UnbindChild(m_mountedIndicator.Get(), card->MountedItem());
        UnbindChild(m_abilityCard.Get(), card->AbilityCard());
    }
}

}  // namespace vandrel::ui::control::engine
