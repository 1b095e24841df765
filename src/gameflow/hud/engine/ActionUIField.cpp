/*
 * Switches a pip between its markers and wires the buttons on three of them. Each Show call ends
 * in show, which leaves the asked marker active, turns the others off and then resizes the pip.
 * Releasing the current marker's button enters the same path, so the pip turns to its skip marker
 * without a ShowPip call from outside.
 */
#include "gameflow/hud/engine/ActionUIField.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ui/Keys.h"

namespace vandrel::hud::engine {

using vandrel::ui::control::ActionPip;

bool ActionUIField::Shows(Marker a_marker) const {
    const platform::SceneObject* marker = m_markers[static_cast<std::size_t>(a_marker)].Get();
    return marker != nullptr && marker->ActiveSelf();
}

void ActionUIField::show(Marker a_marker) {
    for (std::size_t i = 0; i < m_markers.size(); ++i) {
        if (platform::SceneObject* marker = m_markers[i].Get()) {
            // The old marker goes off in the same pass; asking for a marker with no object leaves
            // none active.
            marker->SetActive(i == static_cast<std::size_t>(a_marker));
        }
    }
    // Must follow the loop, as the size is read back from the markers' active flags.
    evaluateSize();
}

void ActionUIField::evaluateSize() {
    // With no object set for Current, ShowCurrentAction therefore gives a pip of 50, not 80.
    const bool big = Shows(Marker::Current) || Shows(Marker::Cancelable) || Shows(Marker::Skip);
    const float size = big ? s_bigSize : s_smallSize;
    Object().SetActive(false);
    if (auto* rect = Object().GetBehavior<platform::RectTransform>()) {
        rect->SetSizeDelta({size, size});
    }
    Object().SetActive(true);
}

void ActionUIField::ShowPip(ActionPip a_marker) {
    switch (a_marker) {
        case ActionPip::Normal:
            ShowNormalAction();
            break;
        case ActionPip::Depleted:
            ShowDepletedAction();
            break;
        case ActionPip::Current:
            ShowCurrentAction();
            break;
        case ActionPip::Cancelable:
            ShowCancelableAction();
            break;
    }
}

void ActionUIField::SetButtons(const kel::ui::ButtonPtr& a_cancel,
                               const kel::ui::ButtonPtr& a_skip) {
    // Later calls keep the first pair of buttons, even when given others.
    if (m_buttonsBound) {
        return;
    }
    m_buttonsBound = true;
    if (auto* view = m_cancelableView.Get()) {
        view->SetComponent(a_cancel);
    }
    m_currentButton =
        kel::basic::KObject::Make<kel::ui::Button>(kel::structure::StaticKey<"CurrentButton">());
    (void)m_currentButton->Connect(
        this, kel::ui::Keys::Signal::Input().Released,
        kel::basic::SlotDelegate(this, &ActionUIField::currentReleasedSlot));
    if (auto* view = m_currentView.Get()) {
        view->SetComponent(m_currentButton);
    }
    if (auto* view = m_skipView.Get()) {
        view->SetComponent(a_skip);
    }
}

void ActionUIField::currentReleasedSlot(const kel::basic::BasicSignalParameterPtr&) {
    showSkipApproveAction();
}

}  // namespace vandrel::hud::engine
