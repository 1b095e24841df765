#pragma once
// ResearchOverviewSceneEntry: the entry of the scene "ResearchOverview", the research screen.
// Load builds the headquarters state (BaseResourceController::LoadProgressSystem) and returns a
// compressor over it; once complete it makes the ResearchOverviewWindow ("ResearchOverview")
// over the state, binds it to the window's view (set in the scene data) and loads it. Without
// a state no window is made, logged ("ResearchOverview has no headquarters state", tag
// "ResearchOverviewWindow"), and showing does nothing. Show shows the window, Hide hides it,
// Unload does nothing.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/researchsystem/ResearchOverviewWindow.h"
#include "headquarters/researchsystem/engine/ResearchOverviewWindowKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::researchsystem {

class ResearchOverviewSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "ResearchOverview".
    static const kel::structure::Key& kResearchOverview();

    [[nodiscard]] kel::structure::Key Id() const override { return kResearchOverview(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Hide() override;
    void Show() override;

    // The window made by the load; none before it or without a state.
    [[nodiscard]] const ResearchOverviewWindowPtr& Window() const noexcept { return m_window; }
    [[nodiscard]] engine::ResearchOverviewWindowKBehavior* View() const noexcept {
        return m_view.Get();
    }
    void SetView(engine::ResearchOverviewWindowKBehavior* a_view) { m_view = a_view; }

private:
    void onLoaded(const base::BaseStateManagerPtr& a_state);

    platform::Ref<engine::ResearchOverviewWindowKBehavior> m_view;
    ResearchOverviewWindowPtr m_window;
};

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchOverviewSceneEntry,
              "KEL.Game.Vandrel.ResearchSystem.ResearchOverviewSceneEntry")
