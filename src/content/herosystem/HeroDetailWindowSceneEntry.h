#pragma once
// HeroDetailWindowSceneEntry: the entry of the scene "HeroDetailWindow", which the
// headquarters' deck selection pushes to get the hero detail window's view (set in the scene
// data) and binds its own window to. Its load is complete at once; unloading, hiding and
// showing do nothing.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::herosystem {

class HeroDetailWindowSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "HeroDetailWindow".
    static const kel::structure::Key& kHeroDetailWindow();

    [[nodiscard]] kel::structure::Key Id() const override { return kHeroDetailWindow(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

    // The window's view; none until the scene data sets it.
    [[nodiscard]] kel::ui::engine::FrameKBehavior* HeroDetailWindow() const noexcept {
        return m_heroDetailWindow.Get();
    }
    void SetHeroDetailWindow(kel::ui::engine::FrameKBehavior* a_view) {
        m_heroDetailWindow = a_view;
    }

private:
    platform::Ref<kel::ui::engine::FrameKBehavior> m_heroDetailWindow;
};

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroDetailWindowSceneEntry,
              "KEL.Game.Vandrel.HeroSystem.HeroDetailWindowSceneEntry")
