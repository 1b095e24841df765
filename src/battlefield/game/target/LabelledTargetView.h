#pragma once
// LabelledTargetView: the parts lane and node views share: a name label for the overview part
// ("OverviewNameLabel"), a name label and a description for the detail part
// ("DetailNameLabel", "DetailDescription") and a cube over what the choice reaches
// ("TargetCube", disabled at first).

#include "battlefield/game/target/TargetView.h"
#include "core/basic/TypeName.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/ui/Label.h"

namespace kel::game::target {

class LabelledTargetView : public TargetView {
public:
    [[nodiscard]] const ui::LabelPtr& OverViewNameLabel() const noexcept {
        return m_overViewNameLabel;
    }
    [[nodiscard]] const ui::LabelPtr& DetailNameLabel() const noexcept { return m_detailNameLabel; }
    [[nodiscard]] const ui::LabelPtr& DetailDescription() const noexcept {
        return m_detailDescription;
    }
    [[nodiscard]] const mvc::ItemPtr& TargetCube() const noexcept { return m_targetCube; }

protected:
    explicit LabelledTargetView(structure::Key a_id);

private:
    ui::LabelPtr m_overViewNameLabel;
    ui::LabelPtr m_detailNameLabel;
    ui::LabelPtr m_detailDescription;
    mvc::ItemPtr m_targetCube;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::LabelledTargetView, "KEL.Lib.Game.Target.LabelledTargetView")
