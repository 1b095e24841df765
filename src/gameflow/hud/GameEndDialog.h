#pragma once
// GameEndDialog: the dialog at the end of a match ("GameEndWindow" in the in-game UI). Over the
// mission dialog's title, icon and outcome list it says how the match went: the message reads
// the translation, in the namespace "Mission", of "Failed" for a failed mission and of
// "Succeeded" otherwise, in the colour "Color.Orange" for a failure and "Color.Green"
// otherwise, and the outcome list shows the mission's pain stats for a failure, its gain stats
// otherwise. The apply button reads the translation of "Button.Return" (namespace "UI"); its
// release pushes "Main", configured, as a single scene, which unloads the level.
//
// Make it with KObject::Make<GameEndDialog>(id).

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/stats/IStat.h"
#include "core/structure/Key.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/AbstractMissionDetailDialog.h"

namespace vandrel::hud {

class GameEndDialog : public missionsystem::AbstractMissionDetailDialog {
public:
    explicit GameEndDialog(kel::structure::Key a_id);

    // The base load, then the outcome message and its colour; none is ignored.
    void Load(const missionsystem::AbstractMissionPtr& a_mission) override;

    // Whether the shown mission failed; false without one.
    [[nodiscard]] bool Failed() const;

protected:
    [[nodiscard]] std::vector<kel::stats::IStatPtr> outcomeStats() const override;

private:
    void returnSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
};

using GameEndDialogPtr = std::shared_ptr<GameEndDialog>;

}  // namespace vandrel::hud

KEL_TYPE_NAME(vandrel::hud::GameEndDialog, "KEL.Game.Vandrel.HUD.GameEndDialog")
