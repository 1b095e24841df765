/*
 * Fills the part of a dialog that mission screens share: the loaded mission's kind gives the title
 * and icon, and its outcome stats pass through MissionHelper into the list control. The stats come
 * from a virtual method, so a derived dialog can change what is listed without replacing Load.
 */
#include "gameflow/missionsystem/AbstractMissionDetailDialog.h"

#include "content/ui/UIResourceController.h"
#include "core/basic/KObject.h"
#include "data/translation/Translator.h"
#include "gameflow/missionsystem/MissionHelper.h"

namespace vandrel::missionsystem {

using kel::structure::Key;

AbstractMissionDetailDialog::AbstractMissionDetailDialog(Key a_id)
    : Dialog(a_id),
      m_outcomeList(kel::basic::KObject::Make<kel::ui::controls::AbstractListControl>(
          ChildId(a_id, Key("OutcomeList")))) {}

void AbstractMissionDetailDialog::Load(const AbstractMissionPtr& a_mission) {
    if (a_mission == nullptr) {
        return;
    }
    // Must be set before outcomeStats runs below, which reads m_mission without a null check.
    m_mission = a_mission;
    const Key kind = m_mission->MissionType();
    HeaderTitle()->SetText(kel::translation::Translator::Translation(kind, Key("Mission")));
    Icon()->Load(vandrel::ui::UIResourceController::Instance().Icon(Key("Mission") + kind));
    m_outcomeModel = MissionHelper::OutcomeModel(outcomeStats());
    m_outcomeList->Load(m_outcomeModel);
}

std::vector<kel::stats::IStatPtr> AbstractMissionDetailDialog::outcomeStats() const {
    std::vector<kel::stats::IStatPtr> stats = m_mission->GainStats();
    const auto pain = m_mission->PainStats();
    stats.insert(stats.end(), pain.begin(), pain.end());
    return stats;
}

}  // namespace vandrel::missionsystem
