/*
 * Shows a row of round buttons of which the active one stands out, and passes input states on to
 * the row model. The model decides which element is active and how large each factor is; the views
 * only display the result. Elements and model buttons are matched by index, so both lists are
 * filled in step during binding. Each activation shows the factors and then steps the settle,
 * which the fixed update carries on.
 */
#include "content/ui/control/engine/MultiButtonKBehaviors.h"

#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;

namespace {
constexpr int kPrimaryPointer = 0;
}  // namespace

bool MultiButtonElementKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!ButtonKBehavior::initComponent(a_component)) {
        return false;
    }
    // The image's colour is read before the alpha is changed, so its red, green and blue survive
    // later alpha writes. Without an image the white default from the declaration stays.
    if (const auto* image = Object().GetBehavior<platform::ImageWidget>()) {
        m_buttonColor = image->GetColor();
    }
    setAlpha(0.5F);
    return true;
}

void MultiButtonElementKBehavior::setAlpha(float a_alpha) {
    m_buttonColor.a = a_alpha;
    if (auto* image = Object().GetBehavior<platform::ImageWidget>()) {
        image->SetColor(m_buttonColor);
    }
}

// One factor drives both looks: 0.5 gives alpha 0.5 and a scale of 0.5 on each axis.
void MultiButtonElementKBehavior::Show(float a_factor, bool a_active) {
    setAlpha(a_factor);
    Object().SetLocalScale({a_factor, a_factor, a_factor});
    // Moving the object changes the sibling order but not the row's element list, so the indices
    // given out at binding stay valid.
    if (a_active) {
        Object().SetAsLastSibling();
    }
    if (platform::SceneObject* label = m_rotatingLabel.Get()) {
        label->SetActive(a_active);
    }
}

bool MultiButtonElementKBehavior::CirclePlaying() const {
    const platform::ClipPlayer* circle = m_circleEffect.Get();
    return circle != nullptr && circle->IsPlaying();
}

bool MultiButtonKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_multiButton = std::dynamic_pointer_cast<MultiButton>(a_component);
    if (m_multiButton == nullptr) {
        return refuse(a_component, "MultiButton");
    }
    m_buttons.clear();
    std::vector<kel::ui::ButtonPtr> buttons;
    for (auto* element : Object().GetBehaviorsInChildren<MultiButtonElementKBehavior>(true)) {
        auto button = kel::basic::KObject::Make<kel::ui::Button>(element->Id());
        element->SetComponent(button);
        // Read before the element is appended, so the first element gets 0. The slot captures it
        // by value and uses it to find the matching model button.
        const std::size_t index = m_buttons.size();
        (void)element->Connect(
            this, kel::ui::Keys::Signal::Input().State,
            kel::basic::SlotDelegate(kel::basic::SlotGuard(this),
                                     [this, index](const BasicSignalParameterPtr& a_state) {
                                         stateChanged(index, a_state);
                                     }));
        m_buttons.emplace_back(element);
        buttons.push_back(std::move(button));
    }
    // The row must own its buttons before element 0 can be made active on the next line.
    m_multiButton->InitMultiButton(std::move(buttons));
    activate(0, nullptr);
    return true;
}

// The member is cleared before anything is released, so a state or a fixed step that arrives
// meanwhile finds no row and returns. The local pointer keeps the row alive for the loop below.
void MultiButtonKBehavior::RemoveComponent() {
    const MultiButtonPtr row = std::move(m_multiButton);
    m_multiButton = nullptr;
    UIItemKBehavior::RemoveComponent();
    if (row == nullptr) {
        return;
    }
    const auto& buttons = row->Buttons();
    for (std::size_t i = 0; i < m_buttons.size() && i < buttons.size(); ++i) {
        // An element that has since been given another component keeps it; only one still showing
        // the row's button is released.
        if (MultiButtonElementKBehavior* element = m_buttons[i].Get();
            element != nullptr && element->KComponent() == buttons[i]) {
            element->RemoveComponent();
        }
    }
    m_buttons.clear();
}

void MultiButtonKBehavior::stateChanged(std::size_t a_element,
                                        const BasicSignalParameterPtr& a_state) {
    // Drops states that arrive after the release, or before the row has a button at this index.
    if (m_multiButton == nullptr || a_element >= m_multiButton->Buttons().size()) {
        return;
    }
    // A parameter of another type becomes null and is passed on as such.
    const auto state = std::dynamic_pointer_cast<const kel::ui::ButtonState>(a_state);
    const bool held = GetEngine().Input().GetMouseButton(kPrimaryPointer);
    // The factors are redrawn only when the row reports true; other states leave the display
    // alone.
    if (m_multiButton->ElementStateChanged(m_multiButton->Buttons()[a_element]->Id(), state,
                                           held)) {
        showFactors();
        settleStep();
    }
}

// Needs a bound row, as it uses the model without a check; binding calls it once the row is
// filled.
void MultiButtonKBehavior::activate(std::size_t a_element, kel::ui::ButtonStatePtr a_state) {
    m_multiButton->SetButtonActive(a_element, std::move(a_state));
    showFactors();
    settleStep();
}

void MultiButtonKBehavior::showFactors() {
    const auto active = m_multiButton->ActiveIndex();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (MultiButtonElementKBehavior* element = m_buttons[i].Get()) {
            // With no active index, every element is shown as inactive.
            element->Show(m_multiButton->ElementFactor(i), active && *active == i);
        }
    }
}

void MultiButtonKBehavior::settleStep() {
    // The fixed update also runs while no row is bound, hence the null check.
    if (m_multiButton == nullptr || !m_multiButton->Settling()) {
        return;
    }
    const auto active = m_multiButton->ActiveIndex();
    // A missing active element counts as one whose circle is not playing.
    const MultiButtonElementKBehavior* element =
        active && *active < m_buttons.size() ? m_buttons[*active].Get() : nullptr;
    (void)m_multiButton->SettleStep(element != nullptr && element->CirclePlaying());
}

void MultiButtonKBehavior::FixedUpdate() {
    settleStep();
}

}  // namespace vandrel::ui::control::engine
