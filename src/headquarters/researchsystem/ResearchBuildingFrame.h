#pragma once
// ResearchBuildingFrame: the building frame of the running research. Besides the progress
// frame's parts it shows the research's card picture filling as the build goes (DetailSprite,
// id + "DetailSprite", a filled image) and its type (TypeLabel, id + "TypeLabel").
//
// Load(research, entry) shows the research's name and type (translated in "Research") and its
// picture; while a research builds, the entry is hidden, the running progress taken, ticked
// once at once and then every second. A tick fills the picture by the share elapsed. The
// finish button offers the finish dialog for ten times the cost; the cancel button asks with
// "Progress.Cancel" ("Base", {0} the name) and a confirmed cancel shows the entry again (the
// Rad paid is lost).
//
// Make it with KObject::Make<ResearchBuildingFrame>(id, finish dialog, research client) while
// an engine runs.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/researchsystem/Research.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "headquarters/researchsystem/ResearchProgressManager.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/ProgressBuildingFrame.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"

namespace vandrel::researchsystem {

class ResearchBuildingFrame : public ui::ProgressBuildingFrame {
public:
    ResearchBuildingFrame(kel::structure::Key a_id, ui::InstantFinishDialogPtr a_finishDialog,
                          ResearchProgressManagerPtr a_progressClient);

    void Load(const ResearchPtr& a_research, const ResearchListEntryPtr& a_entry);

    [[nodiscard]] const kel::ui::ImagePtr& DetailSprite() const noexcept { return m_detailSprite; }
    [[nodiscard]] const kel::ui::LabelPtr& TypeLabel() const noexcept { return m_typeLabel; }
    [[nodiscard]] const ResearchPtr& ShownResearch() const noexcept { return m_research; }

protected:
    void onTimerTick(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void onProgressCanceled(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void showInstantFinishDialogSlot(
        const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    void showCancelDialogSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;

private:
    kel::ui::ImagePtr m_detailSprite;
    kel::ui::LabelPtr m_typeLabel;
    ResearchPtr m_research;
    std::weak_ptr<ResearchListEntry> m_entry;
};

using ResearchBuildingFramePtr = std::shared_ptr<ResearchBuildingFrame>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchBuildingFrame,
              "KEL.Game.Vandrel.ResearchSystem.ResearchBuildingFrame")
