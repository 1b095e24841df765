#pragma once
// ProgressBuildingFrame: the frame of one running timed build (a deck build or a research):
// its name, a progress bar, the time left and buttons to finish it at once or to cancel it.
// Children, keyed with the frame's id: NameLabel (id + "Name"), FinishButton (id +
// "FinishButton", "Button.Finish"), CancelButton (id + "CancelButton", "Button.Cancel"),
// TimeLeftLabel (id + "TimeLeftLabel"), Progressbar (id + "ProgressBar", range 0 to 1),
// CancelDialog (id + "CancelDialog", the default cancel dialog) and the given FinishDialog.
//
// The frame keeps a 1-second timer of the scene's timer factory (made at construction, so it
// needs a running engine), connected to onTimerTick but not started: a derived frame starts
// it, repeating, when it loads a running build into m_buildProgress. Hide stops it.
//
// A tick with no build progress, or while the frame is hidden, changes nothing; otherwise the
// bar shows the progress's share and the label the time left, its end minus the local time now
// (so a build started this frame shows its whole duration before its first tick), as
// "<mspace=0.6em>dd.hh:mm:ss</mspace>" (never below zero); a progress that has completed is
// then forgotten and the frame hidden. The cancel dialog's apply button hides that dialog,
// forgets the build progress, cancels the client's running progress (its row goes; no Rad is
// returned) and hides the frame.

#include <memory>
#include <string>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/extension/timer/KTimerFactory.h"
#include "core/extension/timer/TimerLease.h"
#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"
#include "data/progresssystem/Progress.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextButton.h"

namespace vandrel::ui {

class ProgressBuildingFrame : public kel::ui::Frame {
public:
    // Resets the timer, then hides the frame.
    void Hide() override;

    // The time-left text of a span: "<mspace=0.6em>" + "dd.hh:mm:ss" + "</mspace>", a
    // negative span shown as zero.
    [[nodiscard]] static std::string TimeLeftText(kel::progresssystem::TimeSpan a_timeLeft);

    [[nodiscard]] const kel::ui::LabelPtr& NameLabel() const noexcept { return m_nameLabel; }
    [[nodiscard]] const kel::ui::TextButtonPtr& FinishButton() const noexcept {
        return m_finishButton;
    }
    [[nodiscard]] const kel::ui::TextButtonPtr& CancelButton() const noexcept {
        return m_cancelButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& TimeLeftLabel() const noexcept {
        return m_timeLeftLabel;
    }
    [[nodiscard]] const kel::ui::SliderPtr& Progressbar() const noexcept { return m_progressbar; }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& CancelDialog() const noexcept {
        return m_cancelDialog;
    }
    [[nodiscard]] const InstantFinishDialogPtr& FinishDialog() const noexcept {
        return m_finishDialog;
    }
    [[nodiscard]] const kel::progresssystem::ProgressPtr& BuildProgress() const noexcept {
        return m_buildProgress;
    }
    [[nodiscard]] const std::shared_ptr<kel::extension::timer::KTimerFactory::Timer>& Timer()
        const noexcept {
        return m_timer;
    }

protected:
    ProgressBuildingFrame(kel::structure::Key a_id,
                          kel::progresssystem::ProgressClientManagerPtr a_progressClient,
                          InstantFinishDialogPtr a_finishDialog);

    // The tick described above.
    virtual void onTimerTick(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // The cancel described above.
    virtual void onProgressCanceled(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // The finish button: a derived frame shows its finish dialog for the build.
    virtual void showInstantFinishDialogSlot(
        const kel::basic::BasicSignalParameterPtr& a_parameter) = 0;
    // The cancel button: a derived frame sets the cancel dialog's message and shows it.
    virtual void showCancelDialogSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) = 0;

    kel::progresssystem::ProgressClientManagerPtr m_progressClient;
    kel::progresssystem::ProgressPtr m_buildProgress;  // the build shown; none when none
    std::shared_ptr<kel::extension::timer::KTimerFactory::Timer> m_timer;

private:
    kel::ui::LabelPtr m_nameLabel;
    kel::ui::TextButtonPtr m_finishButton;
    kel::ui::TextButtonPtr m_cancelButton;
    kel::ui::LabelPtr m_timeLeftLabel;
    kel::ui::SliderPtr m_progressbar;
    kel::ui::ApplyRevertDialogPtr m_cancelDialog;
    InstantFinishDialogPtr m_finishDialog;
    kel::extension::timer::TimerLease m_timerLease;  // owns m_timer
};

using ProgressBuildingFramePtr = std::shared_ptr<ProgressBuildingFrame>;

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::ProgressBuildingFrame, "KEL.Game.Vandrel.UI.ProgressBuildingFrame")
