#pragma once
// PerformAbilityListFrame: the in-game list from which the active player performs an ability of
// the selected unit. Its cards are drag cards: a tap selects an ability (a tap never confirms
// here), a completed swipe of the selected card's drag button asks to perform it. The swipe goes
// through ("Confirmed", then unselected) only when it comes from the selected card and the
// TargetChecker passes; a swipe of another card, or with no card selected, does nothing.
//
// Two states: free (taps select) and focused (Focus: taps are ignored and every card but the
// focused ability's is disabled). Unfocus enables every card, leaves the focused state and
// unselects. A load keeps the state.

#include <memory>

#include "content/capability/AbilityListFrame.h"
#include "content/ui/control/AccessCardControl.h"
#include "core/basic/ConditionChecker.h"
#include "core/structure/Key.h"

namespace vandrel::capability {

class PerformAbilityListFrame : public AbilityListFrame {
public:
    explicit PerformAbilityListFrame(kel::structure::Key a_id);

    // Focused; every card whose payload is not equal to the ability (component equality) is
    // disabled.
    void Focus(const kel::game::unit::AbilityPtr& a_ability);
    // Every card enabled, not focused, unselected.
    void Unfocus();

    // The check a swipe must pass; in its default mode (from construction) it passes. The
    // list's owner sets it while an ability is focused.
    [[nodiscard]] kel::basic::ConditionChecker& TargetChecker() noexcept { return m_targetChecker; }
    void SetTargetChecker(kel::basic::ConditionChecker a_checker) {
        m_targetChecker = std::move(a_checker);
    }
    [[nodiscard]] bool Focused() const noexcept { return m_focused; }

protected:
    // Ignored while focused and for the selected card; else the card is selected.
    void onCardClicked(const ui::control::AccessCardControlPtr& a_card) override;
    // A completed swipe of the selected card goes through only when the TargetChecker passes.
    void onCardDragConfirmed(const ui::control::AccessCardControlPtr& a_card) override;
    // A drag card, clicked by its select button and swiped by its drag button.
    ui::control::AccessCardControlPtr createAndInitCard(
        const kel::game::unit::AbilityPtr& a_ability,
        const kel::mvc::TableIdPtr& a_modelId) override;

private:
    bool m_focused = false;
    kel::basic::ConditionChecker m_targetChecker;
};

using PerformAbilityListFramePtr = std::shared_ptr<PerformAbilityListFrame>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::PerformAbilityListFrame,
              "KEL.Game.Vandrel.Capability.PerformAbilityListFrame")
