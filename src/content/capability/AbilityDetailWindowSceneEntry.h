#pragma once
// AbilityDetailWindowSceneEntry: the entry of the scene "AbilityDetailWindow". Load makes the
// window "AbilityDetailWindow" and binds it to the window's view (set in the scene data) and
// is complete at once; every Show loads and shows the ability stored under "Ability" in the
// scene transfer store (the window stays hidden when none is stored); Hide hides the window;
// Unload does nothing.

#include <memory>

#include "content/capability/AbilityDetailWindow.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::capability {

class AbilityDetailWindowSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    [[nodiscard]] kel::structure::Key Id() const override;
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Hide() override;
    void Show() override;

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) {
        m_abilityDetailWindowKBehavior = a_view;
    }
    [[nodiscard]] const AbilityDetailWindowPtr& Window() const noexcept {
        return m_abilityDetailWindow;
    }

private:
    platform::Ref<kel::ui::engine::FrameKBehavior> m_abilityDetailWindowKBehavior;
    AbilityDetailWindowPtr m_abilityDetailWindow;
};

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::AbilityDetailWindowSceneEntry,
              "KEL.Game.Vandrel.Capability.AbilityDetailWindowSceneEntry")
