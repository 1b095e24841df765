#pragma once
// BaseUI: the headquarters top bar. Children, keyed with its id: BackButton ("BackButton"),
// Header ("Header", the room's name), DateTime ("Time", the in-world clock), Title ("Title")
// and TitleIcon ("TitleIcon") of the current setting, and RadViewFrame ("RadViewFrame", the
// balance and the income cycle).
//
// Made over the faction's state, it follows the balance, ticks once at once and then every
// second on a timer of the scene's timer factory (so it needs a running engine). A tick shows
// the clock, the local date and time now plus 3333 years, 3 months and 33 days as
// "<mspace=0.3em>yyyy MM-dd HH:mm:ss</mspace>", and the income: a completed cycle offers its
// Rad (ShowGenerate), a running one shows its Rad and the share run (ShowProgress).
//
// The income button's "Confirmed" collects a completed cycle through the state (the Rad added
// and the cycle restarted in one transaction) and ticks at once; before the cycle completed
// it does nothing. The back button closes the screen on top when it is one the room opens
// (ClosedByBack: the mission map, the research screen, the deck overview, and the hero detail
// window the deck overview pushes above itself, which closes the overview with it; pop, mode
// Hide), so the room shows again, or the Rad shop, which returns to the screen that opened it
// with nothing bought; otherwise it removes "Faction" from the scene transfer store
// and pushes "CampaignSelection" (configured, single). With no scene on the stack it does
// nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/extension/timer/TimerLease.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/ui/BaseRadViewFrame.h"
#include "ui/ui/Button.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"

namespace vandrel::base {

class BaseUI : public kel::mvc::KComponent {
public:
    BaseUI(kel::structure::Key a_id, BaseStateManagerPtr a_baseStateManager);

    // The clock's text for a local time in ticks of 100 ns since 0001-01-01 (see above).
    [[nodiscard]] static std::string ClockText(std::int64_t a_localTicks);

    // Shows the clock and the income now.
    void Tick();

    [[nodiscard]] const kel::ui::ButtonPtr& BackButton() const noexcept { return m_backButton; }
    [[nodiscard]] const kel::ui::LabelPtr& Header() const noexcept { return m_header; }
    [[nodiscard]] const kel::ui::LabelPtr& DateTime() const noexcept { return m_dateTime; }
    [[nodiscard]] const kel::ui::LabelPtr& Title() const noexcept { return m_title; }
    [[nodiscard]] const kel::ui::ImagePtr& TitleIcon() const noexcept { return m_titleIcon; }
    [[nodiscard]] const ui::BaseRadViewFramePtr& RadViewFrame() const noexcept {
        return m_radViewFrame;
    }
    [[nodiscard]] const BaseStateManagerPtr& BaseStateManager() const noexcept {
        return m_baseStateManager;
    }

    // The scene keys the back button knows.
    static const kel::structure::Key& MissionMapScene();
    static const kel::structure::Key& CampaignSelectionScene();
    // The screens over the room that the back button closes: the top scene and the scene
    // popped for it.
    struct ClosedScreen {
        kel::structure::Key top;
        kel::structure::Key popped;
    };
    static const std::vector<ClosedScreen>& ClosedByBack();

private:
    void tickSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void backSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void collectSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::ButtonPtr m_backButton;
    kel::ui::LabelPtr m_header;
    kel::ui::LabelPtr m_dateTime;
    kel::ui::LabelPtr m_title;
    kel::ui::ImagePtr m_titleIcon;
    ui::BaseRadViewFramePtr m_radViewFrame;
    BaseStateManagerPtr m_baseStateManager;
    kel::extension::timer::TimerLease m_timer;
};

using BaseUIPtr = std::shared_ptr<BaseUI>;

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseUI, "KEL.Game.Vandrel.Base.BaseUI")
