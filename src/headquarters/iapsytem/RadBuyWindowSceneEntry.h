#pragma once
// RadBuyWindowSceneEntry: the entry of the scene "RadBuyWindow", the Rad shop. Load builds the
// headquarters state (BaseResourceController::LoadProgressSystem) and returns a compressor over
// it; once complete it makes RadBuyWindow("HeroSelectionWindow", the state's shop) and binds it
// to the window's view (set in the scene data). Without a state (it could not be built) no
// window is made, logged ("RadBuyWindow has no headquarters state", tag "RadBuyWindow"), and
// showing does nothing. Show shows the window, Hide hides it, Unload unbinds the view.
//
// The insufficient-Rad dialog hands the entry its after-buy result once the push has loaded
// (ExlusiveObserve); the window completes it with the purchase. Without a window the result
// completes Failed at once, since nothing can be bought.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/engine/RadBuyWindowKBehavior.h"
#include "headquarters/ui/IRadBuyObserver.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::iapsytem {

class RadBuyWindowSceneEntry : public kel::scene::AbstractSceneEntry, public ui::IRadBuyObserver {
public:
    [[nodiscard]] kel::structure::Key Id() const override { return RadBuyWindow::kRadBuyWindow(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override;
    void Hide() override;
    void Show() override;
    void ExlusiveObserve(kel::basic::StateCompleteablePtr a_observer) override;

    // The window made by the load; none before it or without a state.
    [[nodiscard]] const RadBuyWindowPtr& RadBuyWindow() const noexcept { return m_window; }
    [[nodiscard]] engine::RadBuyWindowKBehavior* View() const noexcept { return m_view.Get(); }
    void SetView(engine::RadBuyWindowKBehavior* a_view) { m_view = a_view; }

private:
    void onLoaded(const base::BaseStateManagerPtr& a_state);

    platform::Ref<engine::RadBuyWindowKBehavior> m_view;
    RadBuyWindowPtr m_window;
};

}  // namespace vandrel::iapsytem

KEL_TYPE_NAME(vandrel::iapsytem::RadBuyWindowSceneEntry,
              "KEL.Game.Vandrel.IAPSytem.RadBuyWindowSceneEntry")
