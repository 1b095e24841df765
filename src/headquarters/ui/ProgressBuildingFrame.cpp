/*
 * Shows a timed build counting down and closes itself when the build ends or is cancelled.
 * m_buildProgress links the parts: a derived frame sets it and starts m_timer, onTimerTick reads
 * it to refresh the bar and label, and null means there is nothing to show. Completion and
 * cancellation both clear it before calling Hide, which also resets the timer.
 */
#include "headquarters/ui/ProgressBuildingFrame.h"

#include "content/translation/Keys.h"
#include "content/ui/DefaultDialogs.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/progresssystem/TimeSpanText.h"
#include "data/translation/Translator.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::StaticKey;
using kel::translation::Translator;
using kel::ui::UIItem;

namespace {
constexpr float kTickInterval = 1.0F;  // seconds between ticks

// T cannot be deduced from the arguments, so each caller names it. Building the id from the
// frame's keeps the children of differently named frames apart.
template <class T>
std::shared_ptr<T> Child(const kel::structure::Key& a_frame, const kel::structure::Key& a_name) {
    return KObject::Make<T>(UIItem::ChildId(a_frame, a_name));
}

std::string UIText(const kel::structure::Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().UI);
}
}  // namespace

// a_id is copied into the base, not moved, because the child initializers after it still read it.
ProgressBuildingFrame::ProgressBuildingFrame(
    kel::structure::Key a_id, kel::progresssystem::ProgressClientManagerPtr a_progressClient,
    InstantFinishDialogPtr a_finishDialog)
    : Frame(a_id),
      m_progressClient(std::move(a_progressClient)),
      m_nameLabel(Child<kel::ui::Label>(a_id, StaticKey<"Name">())),
      m_finishButton(Child<kel::ui::TextButton>(a_id, StaticKey<"FinishButton">())),
      m_cancelButton(Child<kel::ui::TextButton>(a_id, StaticKey<"CancelButton">())),
      m_timeLeftLabel(Child<kel::ui::Label>(a_id, StaticKey<"TimeLeftLabel">())),
      m_progressbar(Child<kel::ui::Slider>(a_id, StaticKey<"ProgressBar">())),
      m_cancelDialog(Child<kel::ui::ApplyRevertDialog>(a_id, StaticKey<"CancelDialog">())),
      m_finishDialog(std::move(a_finishDialog)),
      m_timerLease(kTickInterval, SlotDelegate(this, &ProgressBuildingFrame::onTimerTick)) {
    // Filled in the body because m_timer is declared before m_timerLease and is therefore
    // constructed before the lease exists.
    m_timer = m_timerLease.Timer();
    m_finishButton->Label()->SetText(UIText(translation::Keys::UI().ButtonFinish));
    m_cancelButton->Label()->SetText(UIText(translation::Keys::UI().ButtonCancel));
    // The bar's range equals that of the share set on each tick, so the value needs no scaling.
    m_progressbar->InitSlider(0.0F, 0.0F, 1.0F, false);
    DefaultDialogs::ConfigureCancelDialog(*m_cancelDialog);

    const auto& released = kel::ui::Keys::Signal::Input().Released;
    m_finishButton->Connect(
        this, released, SlotDelegate(this, &ProgressBuildingFrame::showInstantFinishDialogSlot));
    // This press just asks for confirmation; the build is dropped from the dialog's apply button,
    // connected next.
    m_cancelButton->Connect(this, released,
                            SlotDelegate(this, &ProgressBuildingFrame::showCancelDialogSlot));
    m_cancelDialog->ApplyButton()->Connect(
        this, released, SlotDelegate(this, &ProgressBuildingFrame::onProgressCanceled));
    m_cancelDialog->RevertButton()->Connect(
        this, released,
        SlotDelegate(kel::basic::SlotGuard(this),
                     [this](const BasicSignalParameterPtr&) { m_cancelDialog->Hide(); }));
}

void ProgressBuildingFrame::Hide() {
    m_timerLease.Reset();
    Frame::Hide();
}

std::string ProgressBuildingFrame::TimeLeftText(kel::progresssystem::TimeSpan a_timeLeft) {
    // A tick can come after the end time: one second late gives a span of -1 s, which is shown as
    // zero.
    const auto shown = a_timeLeft < kel::progresssystem::TimeSpan::zero()
                           ? kel::progresssystem::TimeSpan::zero()
                           : a_timeLeft;
    // The mspace tag gives each character the same width, so the text does not jitter as digits
    // change.
    return "<mspace=0.6em>" + kel::progresssystem::FormatTimeSpan(shown) + "</mspace>";
}

void ProgressBuildingFrame::onTimerTick(const BasicSignalParameterPtr&) {
    if (m_buildProgress == nullptr || !ObjectEnabled()) {
        return;
    }
    m_progressbar->SetValue(m_buildProgress->ValueNormalized());
    m_timeLeftLabel->SetText(
        TimeLeftText(m_buildProgress->EndTime() - kel::progresssystem::LocalClock::now()));
    // Checked after the bar and label are updated, so the last state is still drawn. Clearing the
    // pointer first makes a further tick return early.
    if (m_buildProgress->Completed()) {
        m_buildProgress = nullptr;
        Hide();
    }
}

// The build is forgotten before the client cancels it, so a tick set off by the cancellation would
// find nothing to draw. Without a client the frame still closes.
void ProgressBuildingFrame::onProgressCanceled(const BasicSignalParameterPtr&) {
    m_cancelDialog->Hide();
    m_buildProgress = nullptr;
    if (m_progressClient != nullptr) {
        m_progressClient->CancelCurrentProgress();
    }
    Hide();
}

}  // namespace vandrel::ui
