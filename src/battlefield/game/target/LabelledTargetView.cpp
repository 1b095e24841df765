/*
 * Creates the labels and the cube under their part ids, leaving derived views to fill them with
 * text and size.
 */
#include "battlefield/game/target/LabelledTargetView.h"

#include "battlefield/game/target/Keys.h"
#include "core/basic/KObject.h"

namespace kel::game::target {

LabelledTargetView::LabelledTargetView(structure::Key a_id) : TargetView(std::move(a_id)) {
    const Keys::ViewPartKeys& parts = Keys::ViewPart();
    m_overViewNameLabel = basic::KObject::Make<ui::Label>(parts.OverviewNameLabel);
    m_detailNameLabel = basic::KObject::Make<ui::Label>(parts.DetailNameLabel);
    m_detailDescription = basic::KObject::Make<ui::Label>(parts.DetailDescription);
    m_targetCube = basic::KObject::Make<mvc::Item>(parts.TargetCube);
    // LaneTargetView enables the cube when its selection button is clicked and disables it again
    // on Deselect.
    m_targetCube->SetObjectEnabled(false);
}

}  // namespace kel::game::target
