#pragma once
// MultiButton: a row of round buttons of which one is active. Sliding the held finger onto an
// element makes it the active one: at full size and opacity, while the others shrink and fade
// by 0.1 for each step away from it (ScaleFactor). Once the active element's circle animation
// has finished, its button receives the state that activated it (its "State" property, so the
// button emits the signal the state names) and the screen reacts to the choice.
//
// The views drive it: the row's view relays every state of an element's view to
// ElementStateChanged; the active element's view steps the settle once right after the
// activation and then once per fixed physics step (SettleStep) while Settling().

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/structure/Key.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonState.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class MultiButton : public kel::ui::UIItem {
public:
    // The smallest scale and opacity of an element: that of the ninth step from the active one,
    // kept by every element further away, so that no element of a long row vanishes or turns
    // over.
    static constexpr float kMinimumScaleFactor = 0.1F;

    explicit MultiButton(kel::structure::Key a_id);

    // The buttons of the elements, in element order.
    [[nodiscard]] const std::vector<kel::ui::ButtonPtr>& Buttons() const noexcept {
        return m_buttons;
    }
    // Takes the buttons; no element is active until SetButtonActive.
    void InitMultiButton(std::vector<kel::ui::ButtonPtr> a_buttons);

    // The scale and opacity of an element a_distance steps from the active one: 1 at 0, 0.1
    // less for each step, never below kMinimumScaleFactor.
    [[nodiscard]] static float ScaleFactor(std::size_t a_distance);

    // Makes the element active: its button's Active is set, every other button's cleared, and
    // its settle starts with the state (a settle without state passes nothing on). Any other
    // settle stops. Nothing for an index beyond the elements.
    void SetButtonActive(std::size_t a_index, kel::ui::ButtonStatePtr a_state);
    // The active element; none before the first activation.
    [[nodiscard]] std::optional<std::size_t> ActiveIndex() const noexcept { return m_active; }
    // The scale and opacity of the element: ScaleFactor of its distance from the active one
    // (1 while none is active).
    [[nodiscard]] float ElementFactor(std::size_t a_index) const;

    // A state written into the view of the element with the id: "Entered" while the primary
    // pointer button is held (a_primaryPointerHeld) activates that element with the state;
    // true when it did. Other states, and entering without a held pointer, change nothing.
    bool ElementStateChanged(const kel::structure::Key& a_elementId,
                             const kel::ui::ButtonStatePtr& a_state, bool a_primaryPointerHeld);

    // True while the active element's settle runs.
    [[nodiscard]] bool Settling() const noexcept { return m_settle.has_value(); }
    // One step of the settle, given whether the element's circle animation plays. The first
    // step ends it when the animation does not play (nothing is passed on); a later step that
    // finds the animation stopped writes the state into the element's button and ends it.
    // True while it runs on.
    bool SettleStep(bool a_circlePlaying);

private:
    struct Settle {
        std::size_t element = 0;
        kel::ui::ButtonStatePtr state;
        bool stepped = false;
    };

    std::vector<kel::ui::ButtonPtr> m_buttons;
    std::optional<std::size_t> m_active;
    std::optional<Settle> m_settle;
};

using MultiButtonPtr = std::shared_ptr<MultiButton>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::MultiButton, "KEL.Game.Vandrel.UI.Control.MultiButton")
