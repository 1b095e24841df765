#pragma once
// InsufficientDialog: shown when Rad is short; its apply button leads into the Rad shop. Icon
// "UI.Error"; revert label "Button.Cancel" ("UI"), revert hides the dialog.
//
// Show(required) makes a new after-buy result each time, so only the latest caller learns
// of a purchase. Apply hides the dialog and pushes "RadBuyWindow" (configured for the screen,
// additive); once the push has loaded, the shop's entry (IRadBuyObserver) takes the result.
// A push that fails, or a loaded scene whose entry takes no observer, is logged and completes
// the result as failed.

#include <cstdint>
#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/ui/ApplyRevertDialog.h"

namespace vandrel::ui {

class InsufficientDialog : public kel::ui::ApplyRevertDialog {
public:
    explicit InsufficientDialog(kel::structure::Key a_id);

    // Apply label = translation of "Instant" ("UI") + " RAD"; message = translation of
    // "Progress.RadInsufficient" ("Base") with {0} = the required Rad; shows the dialog and
    // returns the new after-buy result.
    kel::basic::StateCompleteablePtr Show(std::int32_t a_requiredRad);
    using Frame::Show;

    // The latest after-buy result; none before the first Show.
    [[nodiscard]] const kel::basic::StateCompleteablePtr& AfterBuy() const noexcept {
        return m_afterBuy;
    }

    // The scene of the Rad shop.
    static const kel::structure::Key& RadBuyWindowScene();

private:
    void applySlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void revertSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void shopLoaded(const std::shared_ptr<kel::basic::ICompleteable>& a_load,
                    const kel::basic::StateCompleteablePtr& a_afterBuy);

    kel::basic::StateCompleteablePtr m_afterBuy;
};

using InsufficientDialogPtr = std::shared_ptr<InsufficientDialog>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::InsufficientDialog, "KEL.Game.Vandrel.UI.InsufficientDialog")
