#pragma once
// ActionBarFrame: the in-game bar of the selected unit's action points. Three signalizing int
// properties, 0 at first: "MaxAction" (the unit's points), "CurrentAction" (the points used)
// and "CancelableAction" (the points the action being prepared would cost); each is also a
// signal under its key. Its children: the description label ("ActionDescription") and the
// cancel and skip buttons ("CancelAction", "SkipAction"), all with bare ids.
//
// The used count always stays between 0 and the maximum, so every pip Pips() names exists.

#include <memory>
#include <vector>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/Button.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"

namespace vandrel::ui::control {

// What one pip of the bar shows: exactly one of these markers.
enum class ActionPip { Normal, Depleted, Current, Cancelable };

class ActionBarFrame : public kel::ui::Frame {
public:
    explicit ActionBarFrame(kel::structure::Key a_id);

    static const kel::structure::Key& k_MaxAction() {
        return kel::structure::StaticKey<"MaxAction">();
    }
    static const kel::structure::Key& k_CurrentAction() {
        return kel::structure::StaticKey<"CurrentAction">();
    }
    static const kel::structure::Key& k_CancelableAction() {
        return kel::structure::StaticKey<"CancelableAction">();
    }

    [[nodiscard]] int MaxActions() const;
    // The points used.
    [[nodiscard]] int CurrentAction() const;
    [[nodiscard]] int CancelableAction() const;

    // Sets the used count to 0, then the maximum (a negative count counts as 0).
    void SetMaxActionCount(int a_actions);
    // Sets the used count to the maximum minus the remaining points, kept within 0..maximum.
    void SetRemainingActionCount(int a_action);
    // Sets the number of cancelable pips.
    void SetCancelableAction(int a_action);
    // Sets the number of cancelable pips to 0.
    void RemoveCancelableAction();
    // Shows the key's full path in the description label, untranslated.
    void SetActionText(const kel::structure::Key& a_textTranslationKey);

    // One marker per pip, maximum pips in order: the used ones depleted, the rest normal;
    // with cancelable pips, those from the first unused one up to the maximum cancelable;
    // otherwise the first unused one current.
    [[nodiscard]] std::vector<ActionPip> Pips() const;

    [[nodiscard]] const kel::ui::LabelPtr& ActionDescriptionLabel() const noexcept {
        return m_actionDescription;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& CancelButton() const noexcept { return m_cancelButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& SkipButton() const noexcept { return m_skipButton; }

private:
    kel::basic::SignalizingPropertyPtr<int> m_maxActions;
    kel::basic::SignalizingPropertyPtr<int> m_currentAction;
    kel::basic::SignalizingPropertyPtr<int> m_cancelableAction;
    kel::ui::LabelPtr m_actionDescription;
    kel::ui::ButtonPtr m_cancelButton;
    kel::ui::ButtonPtr m_skipButton;
};

using ActionBarFramePtr = std::shared_ptr<ActionBarFrame>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::ActionBarFrame, "KEL.Game.Vandrel.UI.Control.ActionBarFrame")
