#pragma once
// RadViewFrame: a Rad balance with, on demand, a cost or a gain. Children, with plain ids
// that do not include the frame's id: RadLabel ("RadAmountLabel", the balance), CostContainer
// ("RadCostContainer") with CostLabel ("RadCostLabel"), GenerateContainer
// ("RadGenerateContainer") with GenerateLabel ("RadGenerateLabel"), and GenerateDragButton
// ("RadGenerateButton", a swipe-to-confirm button whose "Confirmed" its owner handles).
//
// Amounts show as plain decimal integers, a cost followed by " Rad". Showing a gain turns the gain mode on and
// remembers the amount, so that HideCosts shows that gain again; HideAll turns it off.

#include <cstdint>
#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/controls/DragButtonControl.h"

namespace vandrel::ui {

class RadViewFrame : public kel::ui::Frame {
public:
    explicit RadViewFrame(kel::structure::Key a_id);

    // Follows the signal "Rad" of a holder whose int property "Rad" is a balance (a Rad
    // account or a battle faction), leaving the holder followed before, and shows the balance
    // at once. None only leaves the previous holder.
    void Load(const kel::basic::KObjectPtr& a_holder);

    // Generate and cost containers hidden, gain mode off.
    virtual void HideAll();
    // Generate container hidden, cost container shown with the costs ("<costs> Rad").
    virtual void ShowCosts(std::int32_t a_costs);
    // Cost container hidden; in gain mode the last gain is shown again (ShowGenerate).
    virtual void HideCosts();
    // Generate container shown with the amount, cost container hidden; gain mode on, the
    // amount remembered.
    virtual void ShowGenerate(std::int32_t a_amount);

    [[nodiscard]] const kel::ui::LabelPtr& RadLabel() const noexcept { return m_radLabel; }
    [[nodiscard]] const kel::mvc::KComponentPtr& CostContainer() const noexcept {
        return m_costContainer;
    }
    [[nodiscard]] const kel::ui::LabelPtr& CostLabel() const noexcept { return m_costLabel; }
    [[nodiscard]] const kel::mvc::KComponentPtr& GenerateContainer() const noexcept {
        return m_generateContainer;
    }
    [[nodiscard]] const kel::ui::LabelPtr& GenerateLabel() const noexcept {
        return m_generateLabel;
    }
    [[nodiscard]] const kel::ui::controls::DragButtonControlPtr& GenerateDragButton()
        const noexcept {
        return m_generateDragButton;
    }
    [[nodiscard]] bool GainMode() const noexcept { return m_gainMode; }

private:
    void radChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void showBalance();

    kel::ui::LabelPtr m_radLabel;
    kel::mvc::KComponentPtr m_costContainer;
    kel::ui::LabelPtr m_costLabel;
    kel::mvc::KComponentPtr m_generateContainer;
    kel::ui::LabelPtr m_generateLabel;
    kel::ui::controls::DragButtonControlPtr m_generateDragButton;
    std::weak_ptr<kel::basic::KObject> m_holder;
    kel::basic::SlotDelegate m_radSlot;
    bool m_gainMode = false;
    std::int32_t m_lastGain = 0;
};

using RadViewFramePtr = std::shared_ptr<RadViewFrame>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::RadViewFrame, "KEL.Game.Vandrel.UI.RadViewFrame")
