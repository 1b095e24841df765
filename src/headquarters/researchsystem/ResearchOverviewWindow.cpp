/*
 * Keeps the research screen's rows, tabs, buttons and building frame in step with the running
 * build. The constructor wires dialogs, buttons and tabs, and Load then chains two models: a
 * mapper turns available research into rows in m_entries, and a filter passes those of the
 * selected tab on to m_filtered. Load has to come before Show if a running build is to find its
 * row. User input, list changes and the end of a build lead to evaluateBuildButtons, directly or
 * through evaluateBuildMode, which first asks the progress manager whether a build is running. The
 * handlers share m_buildMode, so they set it before evaluating.
 */
#include "headquarters/researchsystem/ResearchOverviewWindow.h"

#include <string>
#include <vector>

#include "content/translation/Keys.h"
#include "content/ui/DefaultDialogs.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "headquarters/researchsystem/EnableResearchListEntry.h"
#include "headquarters/researchsystem/Keys.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"
#include "ui/ui/controls/TabControl.h"

namespace vandrel::researchsystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;

namespace {

constexpr const char* kTag = "ResearchOverviewWindow";

std::string ResearchText(const Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().Research);
}

const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

}  // namespace

// The insufficient-Rad dialog is made before the finish dialog, and the finish dialog before the
// building frame, because each is handed to the next. The last two are made in the body since they
// also need the progress manager taken from the state.
ResearchOverviewWindow::ResearchOverviewWindow(Key a_id, base::BaseStateManagerPtr a_state)
    : Frame(a_id),
      m_state(std::move(a_state)),
      m_researchList(KObject::Make<kel::ui::controls::AbstractListControl>(
          ChildId(a_id, StaticKey<"ResearchList">()))),
      m_tabListControl(KObject::Make<kel::ui::controls::TabListControl>(
          ChildId(a_id, StaticKey<"TabListControl">()))),
      m_detailDialog(KObject::Make<kel::ui::Dialog>(ChildId(a_id, StaticKey<"DetailDialog">()))),
      m_insufficientRadDialog(KObject::Make<ui::InsufficientDialog>(
          ChildId(a_id, StaticKey<"InsufficientRadDialog">()))),
      m_buildButton(KObject::Make<kel::ui::Button>(ChildId(a_id, StaticKey<"BuildButton">()))),
      m_cancelBuildButton(
          KObject::Make<kel::ui::Button>(ChildId(a_id, StaticKey<"CancelBuildButton">()))),
      m_noEntryLabel(KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"NoEntryLabel">()))) {
    // a_state has been moved from by now, so the body reads m_state. A null state gives a null
    // client and no finish dialog, which is why Hide checks that dialog before using it.
    const ResearchProgressManagerPtr client =
        m_state != nullptr ? m_state->ResearchProgressManager() : nullptr;
    m_finishDialog = m_state != nullptr ? KObject::Make<ui::InstantFinishDialog>(
                                              ChildId(a_id, StaticKey<"FinishDialog">()),
                                              m_insufficientRadDialog, client, m_state)
                                        : nullptr;
    m_researchBuildingFrame = KObject::Make<researchsystem::ResearchBuildingFrame>(
        ChildId(a_id, StaticKey<"ResearchBuildingFrame">()), m_finishDialog, client);

    vandrel::ui::DefaultDialogs::ConfigureInfoConfigurationDialog(*m_detailDialog);
    (void)m_detailDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_detailDialog->Hide();
        }));
    m_noEntryLabel->SetText(ResearchText(Keys::UI().ErrorNoEntry));
    (void)m_buildButton->Connect(this, Released(),
                                 SlotDelegate(this, &ResearchOverviewWindow::buildModeSlot));
    (void)m_cancelBuildButton->Connect(
        this, Released(), SlotDelegate(this, &ResearchOverviewWindow::selectionModeSlot));
    makeTabs();
}

void ResearchOverviewWindow::makeTabs() {
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // Without a transfer store the faction is the null key, and the unit types are asked for with
    // that.
    const Key faction =
        store != nullptr ? store->RetrieveConfig<Key>(unit::Keys::Faction().Faction) : Key::Null();
    std::vector<Key> keys{Keys::Categories().Technology};
    for (const Key& type : unit::Keys::UnitTypes::FactionUnits(faction)) {
        keys.push_back(type);
    }
    m_tabs = KObject::Make<kel::ui::UIItemListModel>();
    for (const Key& key : keys) {
        // The tab's id is the category or unit type key itself; listed compares it with a
        // research's TargetType, so another id here would leave the tab empty.
        auto tab = KObject::Make<kel::ui::controls::TabControl>(key);
        tab->Label()->SetText(Translator::Translation(key, translation::Keys::Namespace().Unit));
        (void)m_tabs->Append(tab);
    }
    m_tabListControl->Load(m_tabs);
    // Technology is put in first, so there is a tab to select. Selecting before the slot is
    // connected keeps this first choice from calling tabChanged.
    m_tabListControl->Select(m_tabs->Values().front());
    (void)m_tabListControl->Connect(this, kel::ui::controls::Keys::ListModel().CurrentItem,
                                    SlotDelegate(this, &ResearchOverviewWindow::tabChanged));
}

void ResearchOverviewWindow::Load() {
    // m_loaded stays false when the research manager is not there yet, so a later call can try
    // again. After a successful call the guard keeps a second mapper and filter from being made.
    if (m_loaded || m_state == nullptr || m_state->ResearchManager() == nullptr) {
        return;
    }
    m_loaded = true;
    // Both models must exist before the mapper and filter that are built on them: available
    // research goes to m_entries, and from there to m_filtered, which is the model the list
    // control shows.
    m_entries = KObject::Make<kel::ui::UIItemListModel>();
    m_filtered = KObject::Make<kel::ui::UIItemListModel>();
    m_mapper = KObject::Make<Mapper>(
        m_state->ResearchManager()->AvailableResearches(), m_entries,
        [this](const ResearchPtr& a_research) { return makeEntry(a_research); });
    m_filter = KObject::Make<Filter>(
        m_entries, m_filtered,
        [this](const kel::ui::UIItemPtr& a_entry) { return listed(a_entry); });
    m_researchList->Load(m_filtered);
    // Research can enter later (its pictures load over frames): the buttons follow the list.
    (void)m_filtered->Connect(this, kel::basic::Keys::Signal().ChangedSignal,
                              SlotDelegate(this, &ResearchOverviewWindow::listChanged));
}

void ResearchOverviewWindow::Show() {
    Frame::Show();
    evaluateBuildMode();
    // tabChanged does not read its parameter, so null will do; the call runs the filter for the
    // tab that is already selected.
    tabChanged(nullptr);
}

void ResearchOverviewWindow::Hide() {
    m_detailDialog->Hide();
    m_insufficientRadDialog->Hide();
    if (m_finishDialog != nullptr) {
        m_finishDialog->Hide();
    }
    m_researchBuildingFrame->CancelDialog()->Hide();
    Frame::Hide();
}

kel::ui::UIItemPtr ResearchOverviewWindow::makeEntry(const ResearchPtr& a_research) {
    // A null research gives a null row, so code walking m_entries has to allow for null items, as
    // entryOf and forEachEntry do.
    if (a_research == nullptr) {
        return nullptr;
    }
    // The row takes the research's id, which is what entryOf searches by.
    auto entry = KObject::Make<EnableResearchListEntry>(a_research->Id());
    entry->Load(a_research);
    // The button callbacks hold the research weakly, so they do not keep it alive by themselves.
    // Once it is gone lock() gives null, and startBuild and showDetail return on null.
    const std::weak_ptr<Research> research = a_research;
    (void)entry->BuildButton()->Connect(
        this, Released(),
        SlotDelegate(SlotGuard(this), [this, research](const BasicSignalParameterPtr&) {
            startBuild(research.lock());
        }));
    (void)entry->DetailButton()->Connect(
        this, Released(),
        SlotDelegate(SlotGuard(this), [this, research](const BasicSignalParameterPtr&) {
            showDetail(research.lock());
        }));
    entry->SelectionMode();
    return entry;
}

// The filter's test for one row. It uses m_state unchecked, which holds because the filter is made
// in Load, after the state was checked.
bool ResearchOverviewWindow::listed(const kel::ui::UIItemPtr& a_entry) const {
    const auto* entry = dynamic_cast<const ResearchListEntry*>(a_entry.get());
    const kel::ui::controls::TabControlPtr tab = m_tabListControl->SelectedTabControl();
    // The cast also turns a null item into null. With no tab selected no row passes.
    if (entry == nullptr || entry->Research() == nullptr || tab == nullptr ||
        entry->Research()->TargetType() != tab->Id()) {
        return false;
    }
    const auto& client = m_state->ResearchProgressManager();
    // A running build takes only its own row out: while A builds, A fails here but B with the same
    // target type still passes. If the manager reports a build but has no current progress, no row
    // is held back.
    if (client != nullptr && client->IsProgressing()) {
        const auto running = client->CurrentProgress();
        return running == nullptr || running->Id() != entry->Research()->Id();
    }
    return true;
}

// Searches m_entries and not m_filtered, because the filter rejects the running research's row and
// evaluateBuildMode still needs it for the building frame. Gives null before Load or when no row
// has the id.
ResearchListEntryPtr ResearchOverviewWindow::entryOf(const Key& a_id) const {
    if (m_entries == nullptr) {
        return nullptr;
    }
    for (const kel::ui::UIItemPtr& item : m_entries->Values()) {
        if (item != nullptr && item->Id() == a_id) {
            return std::dynamic_pointer_cast<ResearchListEntry>(item);
        }
    }
    return nullptr;
}

// Goes over m_entries, so rows hidden under other tabs change mode as well and are right when
// their tab is chosen. Null items and other item types are skipped by the cast.
void ResearchOverviewWindow::forEachEntry(void (ResearchListEntry::*a_mode)()) {
    if (m_entries == nullptr) {
        return;
    }
    for (const kel::ui::UIItemPtr& item : m_entries->Values()) {
        if (auto* entry = dynamic_cast<ResearchListEntry*>(item.get())) {
            (entry->*a_mode)();
        }
    }
}

void ResearchOverviewWindow::tabChanged(const BasicSignalParameterPtr&) {
    // The filter does not exist before Load, so a tab change until then has nothing to do.
    if (!m_loaded) {
        return;
    }
    m_buildMode = false;
    forEachEntry(&ResearchListEntry::SelectionMode);
    evaluateBuildButtons();
    m_filter->Filter();
    // Evaluated again because the result depends on what the filter let through: going from a tab
    // with three rows to one with none must show the no-entry label and turn both buttons off.
    evaluateBuildButtons();
}

void ResearchOverviewWindow::buildModeSlot(const BasicSignalParameterPtr&) {
    // Set before the evaluation below, which picks the visible button from this flag.
    m_buildMode = true;
    forEachEntry(&ResearchListEntry::BuildMode);
    evaluateBuildButtons();
}

void ResearchOverviewWindow::selectionModeSlot(const BasicSignalParameterPtr&) {
    m_buildMode = false;
    forEachEntry(&ResearchListEntry::SelectionMode);
    evaluateBuildButtons();
}

void ResearchOverviewWindow::evaluateBuildButtons() {
    // Also covers the time before Load. Past this point m_filtered exists, so Load has already
    // found m_state to be set and it can be used unchecked.
    if (m_filtered == nullptr || m_filtered->Values().empty()) {
        m_noEntryLabel->SetObjectEnabled(true);
        m_buildButton->SetObjectEnabled(false);
        m_cancelBuildButton->SetObjectEnabled(false);
        return;
    }
    m_noEntryLabel->SetObjectEnabled(false);
    const auto& client = m_state->ResearchProgressManager();
    const bool building = client != nullptr && client->IsProgressing();
    // At most one of the two is enabled. With no build running and m_buildMode true, the build
    // button gets false and the cancel button true; while a build runs both get false.
    m_buildButton->SetObjectEnabled(!building && !m_buildMode);
    m_cancelBuildButton->SetObjectEnabled(!building && m_buildMode);
}

// Reads the progress manager afresh on each call, so it serves showing the window, starting a
// build and the end of one alike.
void ResearchOverviewWindow::evaluateBuildMode() {
    const ResearchProgressManagerPtr client =
        m_state != nullptr ? m_state->ResearchProgressManager() : nullptr;
    if (client != nullptr && client->IsProgressing()) {
        m_researchBuildingFrame->Show();
        const kel::progresssystem::ProgressPtr progress = client->CurrentProgress();
        ResearchPtr research;
        for (const ResearchPtr& available :
             m_state->ResearchManager()->AvailableResearches()->Values()) {
            if (available != nullptr && progress != nullptr && available->Id() == progress->Id()) {
                research = available;
            }
        }
        // Both the row and the research are needed to load the frame; a missing progress leaves
        // both null and ends in the error below.
        const ResearchListEntryPtr entry = progress != nullptr ? entryOf(progress->Id()) : nullptr;
        if (entry == nullptr || research == nullptr) {
            kel::debug::Logger::Error(
                kTag,
                kel::Format("ResearchEntry not found for {0}",
                            progress != nullptr ? m_state->ResearchManager()->Named(progress->Id())
                                                : Key::Null()));
            return;
        }
        // Connects once for each progress: showing the window again during the same build finds it
        // in m_followed and adds no second slot. The weak pointer does not keep a finished
        // progress alive. progress is set here, since entry is only looked up when it is.
        if (m_followed.lock() != progress) {
            m_followed = progress;
            (void)progress->Connect(this, kel::basic::Keys::Signal().Completed,
                                    SlotDelegate(this, &ResearchOverviewWindow::progressCompleted));
        }
        m_researchBuildingFrame->Load(research, entry);
    } else {
        m_researchBuildingFrame->Hide();
        m_buildMode = false;
    }
    forEachEntry(&ResearchListEntry::SelectionMode);
    evaluateBuildButtons();
}

void ResearchOverviewWindow::listChanged(const BasicSignalParameterPtr&) {
    evaluateBuildButtons();
}

void ResearchOverviewWindow::progressCompleted(const BasicSignalParameterPtr&) {
    // The signal only says that something ended; whether the frame hides depends on what the
    // progress manager reports now.
    evaluateBuildMode();
}

void ResearchOverviewWindow::startBuild(const ResearchPtr& a_research) {
    if (a_research == nullptr || m_state == nullptr) {
        return;
    }
    const std::int32_t cost = a_research->RadBuildCost();
    // Having exactly the cost is enough: with a cost of 100, 100 Rad starts the build, while 99
    // opens the dialog with 100 and returns before anything is started.
    if (m_state->RadManager()->Rad() < cost) {
        (void)m_insufficientRadDialog->Show(cost);
        return;
    }
    (void)m_state->StartBuild(*m_state->ResearchProgressManager(), a_research->Id(),
                              a_research->BuildDuration(), cost);
    // The result of StartBuild is dropped, so the window learns from the progress manager whether
    // a build is running.
    evaluateBuildMode();
}

void ResearchOverviewWindow::showDetail(const ResearchPtr& a_research) {
    if (a_research == nullptr) {
        return;
    }
    m_detailDialog->HeaderTitle()->SetText(ResearchText(a_research->Id()));
    // Title and message share the Research namespace; the message key is the id with the Detail
    // key added.
    m_detailDialog->Message()->SetText(
        ResearchText(a_research->Id() + translation::Keys::Sub().Detail));
    m_detailDialog->Show();
}

}  // namespace vandrel::researchsystem
