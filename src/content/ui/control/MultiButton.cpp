/*
 * Keeps a row of buttons with at most one active index and derives each element's scale from its
 * distance to that index. A state relayed by the view passes through ElementStateChanged to
 * SetButtonActive, which flags the buttons and stores the state in a pending settle. SettleStep
 * then holds that state until the circle animation stops and writes it to the button.
 * InitMultiButton has to run first, as without buttons no activation finds an element.
 */
#include "content/ui/control/MultiButton.h"

#include <algorithm>

#include "core/basic/Box.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui::control {

using kel::ui::ButtonPtr;
using kel::ui::ButtonStatePtr;

MultiButton::MultiButton(kel::structure::Key a_id) : UIItem(std::move(a_id)) {}

// Active index and settle refer to positions in the old row, so both are dropped with it.
void MultiButton::InitMultiButton(std::vector<ButtonPtr> a_buttons) {
    m_buttons = std::move(a_buttons);
    m_active.reset();
    m_settle.reset();
}

float MultiButton::ScaleFactor(std::size_t a_distance) {
    // Counted in tenths, so that the factors are the literals 0.9, 0.8, ...
    constexpr std::size_t kSteps = 10;
    // Distance 9 already gives 0.1; at 10 the result would be 0, and beyond that the unsigned
    // subtraction would wrap.
    if (a_distance >= kSteps) {
        return kMinimumScaleFactor;
    }
    return static_cast<float>(kSteps - a_distance) / static_cast<float>(kSteps);
}

void MultiButton::SetButtonActive(std::size_t a_index, ButtonStatePtr a_state) {
    if (a_index >= m_buttons.size()) {
        return;
    }
    m_active = a_index;
    // A second activation of the active element restarts its settle: one state is passed on.
    m_settle = Settle{a_index, std::move(a_state), false};
    // In the order the elements change: the active one, then outwards before and after it.
    const auto setActive = [this](std::size_t a_element, bool a_isActive) {
        if (m_buttons[a_element] != nullptr) {
            m_buttons[a_element]->SetActive(a_isActive);
        }
    };
    setActive(a_index, true);
    // Runs on i - 1 so that the unsigned counter stops at 0 without wrapping. With five buttons
    // and index 2 the order is 2, 1, 0, 3, 4.
    for (std::size_t i = a_index; i > 0; --i) {
        setActive(i - 1, false);
    }
    for (std::size_t i = a_index + 1; i < m_buttons.size(); ++i) {
        setActive(i, false);
    }
}

float MultiButton::ElementFactor(std::size_t a_index) const {
    if (!m_active.has_value()) {
        return 1.0F;
    }
    const std::size_t active = *m_active;
    // Subtracts the smaller index from the larger because the type is unsigned: active 4 and index
    // 1 give distance 3, factor 0.7.
    return ScaleFactor(a_index > active ? a_index - active : active - a_index);
}

bool MultiButton::ElementStateChanged(const kel::structure::Key& a_elementId,
                                      const ButtonStatePtr& a_state, bool a_primaryPointerHeld) {
    if (a_state == nullptr || !a_primaryPointerHeld ||
        !(a_state->Signal() == kel::ui::Keys::Signal::Input().Entered)) {
        return false;
    }
    const auto element =
        std::find_if(m_buttons.begin(), m_buttons.end(), [&](const ButtonPtr& a_button) {
            return a_button != nullptr && a_button->Id() == a_elementId;
        });
    if (element == m_buttons.end()) {
        return false;
    }
    SetButtonActive(static_cast<std::size_t>(element - m_buttons.begin()), a_state);
    return true;
}

bool MultiButton::SettleStep(bool a_circlePlaying) {
    if (!m_settle.has_value()) {
        return false;
    }
    Settle& settle = *m_settle;
    if (!settle.stepped) {
        settle.stepped = true;
        if (!a_circlePlaying) {
            m_settle.reset();
            return false;
        }
        return true;
    }
    if (a_circlePlaying) {
        return true;
    }
    // The element index is checked again, and the button may be null, in which case the state is
    // dropped.
    const ButtonPtr button =
        settle.element < m_buttons.size() ? m_buttons[settle.element] : nullptr;
    const ButtonStatePtr state = settle.state;
    // Cleared before the property is written, so that a settle started by a reaction to the write
    // is not erased. Button and state are copied out first because settle refers into m_settle.
    m_settle.reset();
    if (button != nullptr && state != nullptr) {
        (void)button->TrySetProperty(kel::ui::Keys::Item::Button().State, kel::Box(state));
    }
    return false;
}

}  // namespace vandrel::ui::control
