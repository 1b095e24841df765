#pragma once
// InstantFinishDialog: trades Rad for finishing the running build of a progress client at
// once. Icon "UI.BuildUnit"; apply label "Button.Finish", revert label "Button.Cancel" (both
// "UI"); revert hides the dialog.
//
// Apply, when the balance holds the cost: the Rad is taken and the client finishes the id
// (InstantFinish). Made over a headquarters state, both happen through the state's
// InstantFinish in one transaction, which charges nothing when the build is refused; made
// over a bare Rad account, the cost is consumed and the client told. When the balance is
// short, nothing is taken and the insufficient dialog opens with the cost; once the shop
// completes its after-buy result with "Succeeded", this dialog shows itself again with its
// previous message (any other state leaves it closed). In every case the dialog hides.

#include <cstdint>
#include <memory>
#include <string>

#include "content/game/stat/iap/RadAmountManager.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "ui/ui/ApplyRevertDialog.h"

namespace vandrel::ui {

class InstantFinishDialog : public kel::ui::ApplyRevertDialog {
public:
    // Over a bare Rad account (consume, then finish).
    InstantFinishDialog(kel::structure::Key a_id, InsufficientDialogPtr a_insufficientDialog,
                        kel::progresssystem::ProgressClientManagerPtr a_progressClient,
                        kel::game::stat::iap::RadAmountManagerPtr a_radAmountManager);
    // Over a headquarters state: its Rad account, and finishing through its InstantFinish.
    InstantFinishDialog(kel::structure::Key a_id, InsufficientDialogPtr a_insufficientDialog,
                        kel::progresssystem::ProgressClientManagerPtr a_progressClient,
                        const base::BaseStateManagerPtr& a_state);

    // Remembers id and cost; message = translation of "Progress.InstantFinish" ("Base") with
    // {0} = the name and {1} = the Rad; shows the dialog.
    void Show(const kel::structure::Key& a_id, std::int32_t a_neededRad, const std::string& a_name);
    using Frame::Show;

    [[nodiscard]] const kel::structure::Key& FinishId() const noexcept { return m_id; }
    [[nodiscard]] std::int32_t NeededRad() const noexcept { return m_neededRad; }
    [[nodiscard]] const InsufficientDialogPtr& InsufficientRadDialog() const noexcept {
        return m_insufficientDialog;
    }

private:
    void configure();
    void applySlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void revertSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void afterBuySlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Takes the cost and finishes the build; false when the balance is short.
    bool finish();

    InsufficientDialogPtr m_insufficientDialog;
    kel::progresssystem::ProgressClientManagerPtr m_progressClient;
    kel::game::stat::iap::RadAmountManagerPtr m_radAmountManager;
    std::weak_ptr<base::BaseStateManager> m_state;
    bool m_overState = false;
    kel::basic::StateCompleteablePtr m_afterBuy;
    kel::structure::Key m_id;
    std::int32_t m_neededRad = 0;
};

using InstantFinishDialogPtr = std::shared_ptr<InstantFinishDialog>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::InstantFinishDialog, "KEL.Game.Vandrel.UI.InstantFinishDialog")
