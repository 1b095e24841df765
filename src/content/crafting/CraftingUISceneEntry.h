#pragma once
// CraftingUISceneEntry: the entry of the scene "CraftingUI", the shared crafting layout's scene,
// which the crafting screens and the hero selection push additively. It holds the crafting
// window's view (set in the scene data); the screen that is loaded binds its own window to it.
// Its load is complete at once; unloading, hiding and showing do nothing.

#include "content/crafting/engine/CraftingWindowKBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::crafting {

class CraftingUISceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "CraftingUI".
    static const kel::structure::Key& kCraftingUI();

    [[nodiscard]] kel::structure::Key Id() const override { return kCraftingUI(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

    // The crafting window's view; none until the scene data sets it.
    [[nodiscard]] engine::CraftingWindowKBehavior* CraftingWindow() const noexcept {
        return m_craftingWindow.Get();
    }
    void SetCraftingWindow(engine::CraftingWindowKBehavior* a_view) { m_craftingWindow = a_view; }

private:
    platform::Ref<engine::CraftingWindowKBehavior> m_craftingWindow;
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::CraftingUISceneEntry,
              "KEL.Game.Vandrel.Crafting.CraftingUISceneEntry")
