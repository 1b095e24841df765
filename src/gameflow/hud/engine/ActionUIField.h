#pragma once
// ActionUIField: one action point of the in-game action bar, the pip behaviour on a copy of the
// bar view's pip template. It carries its own object. Its scene-set parts are five marker
// objects (normal, depleted, current, cancelable, skip), of which the Show operations activate
// exactly one, and the button views of the current, cancelable and skip markers. A pip whose
// current, cancelable or skip marker is shown is big (80 by 80), any other small (50 by 50);
// the size is set with the pip's object switched off and on again, so its layout takes it.
//
// SetButtons binds the buttons the first time only (pips come back from the bar view's pool):
// the cancelable marker's view to the cancel button, the current marker's view to a button
// "CurrentButton" of the pip's own whose release shows the skip marker, and the skip marker's
// view to the skip button. A touch on the current point so offers the skip confirmation, whose
// button is the bar's skip button.

#include <array>
#include <cstddef>

#include "content/ui/control/ActionBarFrame.h"
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Button.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace vandrel::hud::engine {

class ActionUIField : public kel::basic::DefaultKObjectBehavior,
                      public vandrel::ui::control::engine::IActionPip {
public:
    enum class Marker : std::size_t { Normal, Depleted, Current, Cancelable, Skip };

    static constexpr float s_smallSize = 50.0F;
    static constexpr float s_bigSize = 80.0F;

    ActionUIField() = default;

    // Scene data: the marker objects and the button views of three of them.
    void SetMarker(Marker a_marker, platform::SceneObject* a_object) {
        m_markers[static_cast<std::size_t>(a_marker)] = a_object;
    }
    void SetCurrentButtonView(kel::ui::engine::ButtonKBehavior* a_view) { m_currentView = a_view; }
    void SetCancelableButtonView(kel::ui::engine::ButtonKBehavior* a_view) {
        m_cancelableView = a_view;
    }
    void SetSkipButtonView(kel::ui::engine::ButtonKBehavior* a_view) { m_skipView = a_view; }

    void ShowNormalAction() { show(Marker::Normal); }
    void ShowDepletedAction() { show(Marker::Depleted); }
    void ShowCurrentAction() { show(Marker::Current); }
    void ShowCancelableAction() { show(Marker::Cancelable); }
    void showSkipApproveAction() { show(Marker::Skip); }

    // The marker shown; Normal also when none is (before the first Show).
    [[nodiscard]] bool Shows(Marker a_marker) const;
    // The pip's own button on the current marker; none before SetButtons.
    [[nodiscard]] const kel::ui::ButtonPtr& CurrentButton() const noexcept {
        return m_currentButton;
    }
    [[nodiscard]] bool ButtonsBound() const noexcept { return m_buttonsBound; }

    // IActionPip.
    void SetButtons(const kel::ui::ButtonPtr& a_cancel, const kel::ui::ButtonPtr& a_skip) override;
    void ShowPip(vandrel::ui::control::ActionPip a_marker) override;

private:
    void show(Marker a_marker);
    void evaluateSize();
    void currentReleasedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    std::array<platform::Ref<platform::SceneObject>, 5> m_markers{};
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_currentView;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_cancelableView;
    platform::Ref<kel::ui::engine::ButtonKBehavior> m_skipView;
    kel::ui::ButtonPtr m_currentButton;
    bool m_buttonsBound = false;
};

}  // namespace vandrel::hud::engine

KEL_TYPE_NAME(vandrel::hud::engine::ActionUIField, "KEL.Game.Vandrel.HUD.Engine.ActionUIField")
