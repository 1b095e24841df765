/*
 * Passes a labelled view's three texts and its cube to the child views set in the template, and
 * releases them again, through the base's bindPart and unbindPart.
 */
#include "battlefield/game/target/engine/LabelledTargetViewKBehavior.h"

namespace kel::game::target::engine {

void LabelledTargetViewKBehavior::SetLabels(mvc::engine::KComponentKBehavior* a_overViewLabel,
                                            mvc::engine::KComponentKBehavior* a_detailLabel,
                                            mvc::engine::KComponentKBehavior* a_detailDescription) {
    m_overViewLabel = a_overViewLabel;
    m_detailLabel = a_detailLabel;
    m_detailDescription = a_detailDescription;
}

// Parts are bound independently: an unset child view or a null part skips that pair alone, so a
// template with just the overview label still gets it bound.
void LabelledTargetViewKBehavior::bindLabels(const LabelledTargetView& a_view) {
    bindPart(m_overViewLabel.Get(), a_view.OverViewNameLabel());
    bindPart(m_detailLabel.Get(), a_view.DetailNameLabel());
    bindPart(m_detailDescription.Get(), a_view.DetailDescription());
    bindPart(m_cube.Get(), a_view.TargetCube());
}

void LabelledTargetViewKBehavior::unbindLabels() {
    unbindPart(m_overViewLabel.Get());
    unbindPart(m_detailLabel.Get());
    unbindPart(m_detailDescription.Get());
    unbindPart(m_cube.Get());
}

}  // namespace kel::game::target::engine
