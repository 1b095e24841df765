#pragma once
// HeroSelectionSceneEntry: the entry of the scene "HeroSelection", where the player chooses the
// hero of a new deck. Load makes the configured scene the active one, asks the crafting
// controller for the hero pictures and pushes the configured "CraftingUI" additively; once both
// are complete (at once when they are) it makes the HeroSelectionWindow "HeroSelectionWindow"
// over the controller's unit sprite manager and binds it to the window's view (set in the scene
// data). What Load returns completes after that binding. Hide hides the window, Unload lets the
// view go, Show does nothing. A missing view or controller is logged; the load still completes.

#include <memory>

#include "content/herosystem/HeroSelectionWindow.h"
#include "content/herosystem/engine/HeroSelectionWindowKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/StateCompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::herosystem {

class HeroSelectionSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    static constexpr const char* kTag = "HeroSelectionSceneEntry";

    // "HeroSelection".
    static const kel::structure::Key& kHeroSelection();

    [[nodiscard]] kel::structure::Key Id() const override { return kHeroSelection(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override;
    void Hide() override;
    void Show() override {}

    [[nodiscard]] engine::HeroSelectionWindowKBehavior* HeroSelectionWindowView() const noexcept {
        return m_heroSelectionWindowKBehavior.Get();
    }
    void SetHeroSelectionWindowView(engine::HeroSelectionWindowKBehavior* a_view) {
        m_heroSelectionWindowKBehavior = a_view;
    }
    // The window once the load has made it; none before.
    [[nodiscard]] const HeroSelectionWindowPtr& Window() const noexcept {
        return m_heroSelectionWindow;
    }

private:
    void loadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<engine::HeroSelectionWindowKBehavior> m_heroSelectionWindowKBehavior;
    HeroSelectionWindowPtr m_heroSelectionWindow;
    std::shared_ptr<kel::basic::StateCompleteable> m_loaded;
};

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroSelectionSceneEntry,
              "KEL.Game.Vandrel.HeroSystem.HeroSelectionSceneEntry")
