#include "battlefield/game/target/LabelledTargetView.h"

#include "battlefield/game/target/Keys.h"
#include "battlefield/game/target/TargetViewWidgets.h"
#include "core/basic/KObject.h"

namespace kel::game::target {

LabelledTargetView::LabelledTargetView(structure::Key a_id) : TargetView(std::move(a_id)) {
    const Keys::ViewPartKeys& parts = Keys::ViewPart();
    const ITargetViewWidgets& widgets = TargetViewWidgets::Current();
    m_overViewNameLabel = widgets.MakeLabel(parts.OverviewNameLabel);
    m_detailNameLabel = widgets.MakeLabel(parts.DetailNameLabel);
    m_detailDescription = widgets.MakeLabel(parts.DetailDescription);
    m_targetCube = basic::KObject::Make<mvc::Item>(parts.TargetCube);
    m_targetCube->SetObjectEnabled(false);
}

}  // namespace kel::game::target
