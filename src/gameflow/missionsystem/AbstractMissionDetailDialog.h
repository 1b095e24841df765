#pragma once
// AbstractMissionDetailDialog: the dialog base of every screen that shows a mission (the
// briefing, the end of a match). Load remembers the mission, titles the dialog with the
// mission kind's translation in the namespace "Mission", shows the icon "Mission" + kind of
// the UI resources and lists the outcome of outcomeStats (by default the gain stats, then the
// pain stats) in OutcomeList (id + "OutcomeList") as MissionHelper's outcome model.
//
// Make it (or a derived dialog) with KObject::Make<...>(id).

#include <memory>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/stats/IStat.h"
#include "core/structure/Key.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::missionsystem {

class AbstractMissionDetailDialog : public kel::ui::Dialog {
public:
    explicit AbstractMissionDetailDialog(kel::structure::Key a_id);

    [[nodiscard]] const std::shared_ptr<kel::ui::controls::AbstractListControl>& OutcomeList()
        const noexcept {
        return m_outcomeList;
    }
    [[nodiscard]] const AbstractMissionPtr& Mission() const noexcept { return m_mission; }
    [[nodiscard]] const std::shared_ptr<kel::ui::UIItemListModel>& OutcomeModel() const noexcept {
        return m_outcomeModel;
    }

    // Shows the mission (none is ignored).
    virtual void Load(const AbstractMissionPtr& a_mission);

protected:
    // The stats the outcome list shows.
    [[nodiscard]] virtual std::vector<kel::stats::IStatPtr> outcomeStats() const;

private:
    std::shared_ptr<kel::ui::controls::AbstractListControl> m_outcomeList;
    AbstractMissionPtr m_mission;
    std::shared_ptr<kel::ui::UIItemListModel> m_outcomeModel;
};

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::AbstractMissionDetailDialog,
              "KEL.Game.Vandrel.MissionSystem.AbstractMissionDetailDialog")
