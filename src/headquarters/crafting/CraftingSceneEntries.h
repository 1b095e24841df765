#pragma once
// The entries of the two scenes every crafting screen pushes additively when it loads:
// "CraftingUI", which holds the one crafting window view (set in the scene data) that the
// loaded screen binds its own CraftingWindow to, and "UnitCraftingBG", the 3D surroundings.
// Both load at once; showing, hiding and unloading them do nothing (the screens do it).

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

    // The crafting window view; none until the scene data sets it.
    [[nodiscard]] engine::CraftingWindowKBehavior* CraftingWindow() const noexcept {
        return m_craftingWindow.Get();
    }
    void SetCraftingWindow(engine::CraftingWindowKBehavior* a_view) { m_craftingWindow = a_view; }

private:
    platform::Ref<engine::CraftingWindowKBehavior> m_craftingWindow;
};

class UnitCraftingBGSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "UnitCraftingBG".
    static const kel::structure::Key& kUnitCraftingBG();

    [[nodiscard]] kel::structure::Key Id() const override { return kUnitCraftingBG(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}
};

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::CraftingUISceneEntry,
              "KEL.Game.Vandrel.Crafting.CraftingUISceneEntry")
KEL_TYPE_NAME(vandrel::crafting::UnitCraftingBGSceneEntry,
              "KEL.Game.Vandrel.Crafting.UnitCraftingBGSceneEntry")
