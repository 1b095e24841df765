#pragma once
// BaseRadViewFrame: the Rad view of the headquarters top bar, which also shows the running
// income cycle. Extra children, keyed with the frame's id: ProgressContainer (id +
// "ProgressContainer"), ProgressRadLabel (id + "ProgressRadLabel", the Rad the cycle will
// pay) and ProgressMask (id + "ProgressMask", a filled image: the cycle's share run).
//
// HideAll, ShowCosts and ShowGenerate do what the base does and hide the progress container;
// HideCosts does what the base does and shows it.

#include <cstdint>
#include <memory>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "headquarters/ui/RadViewFrame.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"

namespace vandrel::ui {

class BaseRadViewFrame : public RadViewFrame {
public:
    explicit BaseRadViewFrame(kel::structure::Key a_id);

    void HideAll() override;
    void ShowCosts(std::int32_t a_costs) override;
    void HideCosts() override;
    void ShowGenerate(std::int32_t a_amount) override;
    // Generate and cost containers hidden, progress container shown with the amount, the
    // mask filled to the share (held to 0 to 1).
    void ShowProgress(std::int32_t a_amount, float a_share);

    [[nodiscard]] const kel::mvc::KComponentPtr& ProgressContainer() const noexcept {
        return m_progressContainer;
    }
    [[nodiscard]] const kel::ui::LabelPtr& ProgressRadLabel() const noexcept {
        return m_progressRadLabel;
    }
    [[nodiscard]] const kel::ui::ImagePtr& ProgressMask() const noexcept { return m_progressMask; }

private:
    kel::mvc::KComponentPtr m_progressContainer;
    kel::ui::LabelPtr m_progressRadLabel;
    kel::ui::ImagePtr m_progressMask;
};

using BaseRadViewFramePtr = std::shared_ptr<BaseRadViewFrame>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::BaseRadViewFrame, "KEL.Game.Vandrel.UI.BaseRadViewFrame")
