/*
 * Adds a progress display to the Rad frame by switching a third container against the base's
 * generate and cost containers. The overrides let the base act first and then set only the
 * progress container, whereas ShowProgress skips the base and sets all three itself.
 */
#include "headquarters/ui/BaseRadViewFrame.h"

#include <algorithm>
#include <string>

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui {

using kel::basic::KObject;
using kel::structure::StaticKey;
using kel::ui::UIItem;

BaseRadViewFrame::BaseRadViewFrame(kel::structure::Key a_id)
    : RadViewFrame(a_id),
      m_progressContainer(KObject::Make<kel::mvc::KComponent>(
          UIItem::ChildId(a_id, StaticKey<"ProgressContainer">()))),
      m_progressRadLabel(
          KObject::Make<kel::ui::Label>(UIItem::ChildId(a_id, StaticKey<"ProgressRadLabel">()))),
      m_progressMask(
          KObject::Make<kel::ui::Image>(UIItem::ChildId(a_id, StaticKey<"ProgressMask">()))) {}

void BaseRadViewFrame::HideAll() {
    RadViewFrame::HideAll();
    m_progressContainer->SetObjectEnabled(false);
}

void BaseRadViewFrame::ShowCosts(std::int32_t a_costs) {
    RadViewFrame::ShowCosts(a_costs);
    m_progressContainer->SetObjectEnabled(false);
}

// The progress container returns with its last amount and fill, since neither is touched here.
void BaseRadViewFrame::HideCosts() {
    RadViewFrame::HideCosts();
    m_progressContainer->SetObjectEnabled(true);
}

void BaseRadViewFrame::ShowGenerate(std::int32_t a_amount) {
    RadViewFrame::ShowGenerate(a_amount);
    m_progressContainer->SetObjectEnabled(false);
}

// The amount is written as passed, but the share is limited: 1.25 fills the mask to 1 and -0.2 to
// 0.
void BaseRadViewFrame::ShowProgress(std::int32_t a_amount, float a_share) {
    GenerateContainer()->SetObjectEnabled(false);
    CostContainer()->SetObjectEnabled(false);
    m_progressContainer->SetObjectEnabled(true);
    m_progressRadLabel->SetText(std::to_string(a_amount));
    m_progressMask->SetFill(std::clamp(a_share, 0.0F, 1.0F));
}

}  // namespace vandrel::ui
