/*
 * Shows the research being built and keeps its card picture in step with the build. Load stores
 * the research and its list row, which the dialogs and the cancel handler read later, then takes
 * over the running progress if there is one. From there each timer tick passes through the base
 * frame first and then sets the fill of the picture. A cancel gives the row back.
 */
#include "headquarters/researchsystem/ResearchBuildingFrame.h"

#include "content/translation/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "platform/engine/AssetKinds.h"

namespace vandrel::researchsystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::structure::StaticKey;
using kel::translation::Translator;

namespace {

std::string ResearchText(const kel::structure::Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().Research);
}

}  // namespace

ResearchBuildingFrame::ResearchBuildingFrame(kel::structure::Key a_id,
                                             ui::InstantFinishDialogPtr a_finishDialog,
                                             ResearchProgressManagerPtr a_progressClient)
    : ProgressBuildingFrame(a_id, std::move(a_progressClient), std::move(a_finishDialog)),
      m_detailSprite(KObject::Make<kel::ui::Image>(ChildId(a_id, StaticKey<"DetailSprite">()))),
      m_typeLabel(KObject::Make<kel::ui::Label>(ChildId(a_id, StaticKey<"TypeLabel">()))) {}

void ResearchBuildingFrame::Load(const ResearchPtr& a_research,
                                 const ResearchListEntryPtr& a_entry) {
    // Null leaves the frame showing what it showed before, with the earlier research and row still
    // stored.
    if (a_research == nullptr) {
        return;
    }
    m_research = a_research;
    // The row is held weakly, so this frame doesn't keep it alive after its list drops it.
    m_entry = a_entry;
    NameLabel()->SetText(ResearchText(a_research->Id()));
    m_typeLabel->SetText(ResearchText(a_research->TypeKey()));
    // A research without links or without a card picture leaves the image as it is; the texts
    // above are already set by then.
    if (const auto& links = a_research->Resources()) {
        if (const auto picture =
                std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
                    links->FindResource(StaticKey<"CraftingCardSprite">()))) {
            m_detailSprite->Load(picture);
        }
    }
    // With no build running, the name, type and picture stay shown, but the row keeps its state
    // and no timer is started here.
    if (m_progressClient == nullptr || !m_progressClient->IsProgressing()) {
        return;
    }
    if (a_entry != nullptr) {
        a_entry->SetObjectEnabled(false);
    }
    // The progress has to be stored before the tick below, which reads it to set the fill. Ticking
    // by hand shows the right fill at once instead of after the first timer interval.
    m_buildProgress = m_progressClient->CurrentProgress();
    onTimerTick(nullptr);
    if (m_timer != nullptr && m_buildProgress != nullptr) {
        m_timer->Start(true);
    }
}

void ResearchBuildingFrame::onTimerTick(const BasicSignalParameterPtr& a_parameter) {
    ProgressBuildingFrame::onTimerTick(a_parameter);
    if (m_buildProgress != nullptr) {
        m_detailSprite->SetFill(m_buildProgress->ValueNormalized());
    }
}

void ResearchBuildingFrame::onProgressCanceled(const BasicSignalParameterPtr& a_parameter) {
    ProgressBuildingFrame::onProgressCanceled(a_parameter);
    // The lock fails when the row has been destroyed or Load was given none; then there is nothing
    // to show again.
    if (const auto entry = m_entry.lock()) {
        entry->SetObjectEnabled(true);
    }
}

void ResearchBuildingFrame::showInstantFinishDialogSlot(const BasicSignalParameterPtr&) {
    // The price is worked out when the dialog opens: a research costing 50 Rad is offered for 500.
    // Before a successful Load nothing opens.
    if (m_research != nullptr && FinishDialog() != nullptr) {
        FinishDialog()->Show(m_research->Id(), m_research->RadBuyCost(),
                             ResearchText(m_research->Id()));
    }
}

void ResearchBuildingFrame::showCancelDialogSlot(const BasicSignalParameterPtr&) {
    if (m_research == nullptr) {
        return;
    }
    const std::string text = Translator::Translation(translation::Keys::Dialog().ProgressCancel,
                                                     translation::Keys::Namespace().Base);
    CancelDialog()->Message()->SetText(kel::Format(text, ResearchText(m_research->Id())));
    CancelDialog()->Show();
}

}  // namespace vandrel::researchsystem
