#pragma once
// ResearchOverviewWindow: the research screen's frame. It lists the research the faction can
// start, one EnableResearchListEntry per available research (following the available list),
// sorted into tabs: "Technology", then the four unit types of the faction stored under
// "Faction" (labels translated in "Unit"); the first tab is selected. An entry is listed while
// its research's "TargetType" is the selected tab and it is not the research being built.
//
// Build mode (a view state) puts every entry into build mode: the build button enters it, the
// cancel-build button leaves it, a tab change and every evaluation without a running build
// leave it. The buttons: with no entry listed the no-entry label ("ErrorNoEntry", "Research")
// shows and both buttons hide; otherwise while a build runs both hide, else the build button
// shows outside build mode and the cancel-build button in it. The buttons are evaluated again
// whenever an entry enters or leaves the list (research enters once its pictures loaded).
//
// An entry's build button starts its research through the state's StartBuild (the cost is
// paid and the build written in one transaction); with too little Rad nothing is paid and the
// insufficient-Rad dialog opens with the cost. A running research shows in the building frame
// (finish at once for ten times the cost, or cancel, losing the Rad), and when it completes
// the research leaves the list, its successors may enter it and the frame hides. The detail
// button opens the detail dialog: the research's name and its "<id>.Detail" text.
//
// A running research whose entry is missing is logged ("ResearchEntry not found for {0}", tag
// "ResearchOverviewWindow") and the building frame stays unloaded.
//
// Make it with KObject::Make<ResearchOverviewWindow>(id, state) while an engine runs.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/ModelFilter.h"
#include "core/mvc/ModelMapper.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/progresssystem/Progress.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/researchsystem/Research.h"
#include "headquarters/researchsystem/ResearchBuildingFrame.h"
#include "headquarters/researchsystem/ResearchListEntry.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "ui/ui/Button.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"
#include "ui/ui/controls/TabListControl.h"

namespace vandrel::researchsystem {

class ResearchOverviewWindow : public kel::ui::Frame {
public:
    ResearchOverviewWindow(kel::structure::Key a_id, base::BaseStateManagerPtr a_state);

    // Makes the entries of the available research and lists the filtered ones; once.
    void Load();
    // Shows the frame, evaluates the build state and applies the selected tab.
    void Show() override;
    // Closes the window's dialogs (detail, finish, insufficient Rad, the building frame's
    // cancel), which the dialog system shows above every screen, then hides the frame; a
    // running build goes on.
    void Hide() override;

    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& ResearchList() const noexcept {
        return m_researchList;
    }
    [[nodiscard]] const kel::ui::controls::TabListControlPtr& TabListControl() const noexcept {
        return m_tabListControl;
    }
    [[nodiscard]] const kel::ui::DialogPtr& DetailDialog() const noexcept { return m_detailDialog; }
    [[nodiscard]] const ui::InsufficientDialogPtr& InsufficientRadDialog() const noexcept {
        return m_insufficientRadDialog;
    }
    [[nodiscard]] const ui::InstantFinishDialogPtr& FinishDialog() const noexcept {
        return m_finishDialog;
    }
    [[nodiscard]] const ResearchBuildingFramePtr& ResearchBuildingFrame() const noexcept {
        return m_researchBuildingFrame;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& BuildButton() const noexcept { return m_buildButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& CancelBuildButton() const noexcept {
        return m_cancelBuildButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& NoEntryLabel() const noexcept { return m_noEntryLabel; }
    [[nodiscard]] bool BuildModeOn() const noexcept { return m_buildMode; }
    // Every entry, listed or not; none before Load.
    [[nodiscard]] const kel::ui::UIItemListModelPtr& Entries() const noexcept { return m_entries; }

private:
    using Mapper = kel::mvc::ModelMapper<kel::mvc::TableIdPtr, ResearchPtr, kel::ui::UIItemPtr>;
    using Filter = kel::mvc::ModelFilter<kel::mvc::TableIdPtr, kel::ui::UIItemPtr>;

    void makeTabs();
    [[nodiscard]] kel::ui::UIItemPtr makeEntry(const ResearchPtr& a_research);
    [[nodiscard]] bool listed(const kel::ui::UIItemPtr& a_entry) const;
    [[nodiscard]] ResearchListEntryPtr entryOf(const kel::structure::Key& a_id) const;
    void forEachEntry(void (ResearchListEntry::*a_mode)());
    void tabChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void buildModeSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void selectionModeSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void progressCompleted(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void listChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void evaluateBuildButtons();
    void evaluateBuildMode();
    void startBuild(const ResearchPtr& a_research);
    void showDetail(const ResearchPtr& a_research);

    base::BaseStateManagerPtr m_state;
    kel::ui::controls::AbstractListControlPtr m_researchList;
    kel::ui::controls::TabListControlPtr m_tabListControl;
    kel::ui::DialogPtr m_detailDialog;
    ui::InsufficientDialogPtr m_insufficientRadDialog;
    ui::InstantFinishDialogPtr m_finishDialog;
    ResearchBuildingFramePtr m_researchBuildingFrame;
    kel::ui::ButtonPtr m_buildButton;
    kel::ui::ButtonPtr m_cancelBuildButton;
    kel::ui::LabelPtr m_noEntryLabel;
    kel::ui::UIItemListModelPtr m_tabs;
    kel::ui::UIItemListModelPtr m_entries;
    kel::ui::UIItemListModelPtr m_filtered;
    std::shared_ptr<Mapper> m_mapper;
    std::shared_ptr<Filter> m_filter;
    std::weak_ptr<kel::progresssystem::Progress> m_followed;  // the build whose end evaluates
    bool m_buildMode = false;
    bool m_loaded = false;
};

using ResearchOverviewWindowPtr = std::shared_ptr<ResearchOverviewWindow>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchOverviewWindow,
              "KEL.Game.Vandrel.ResearchSystem.ResearchOverviewWindow")
