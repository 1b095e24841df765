#pragma once
// DeckOverviewSceneEntry: the entry of the scene "DeckOverview". Once the deck list loads have
// completed it makes the overview window ("DeckOverviewWindow") over the crafting controller's
// deck store, unit loader, heroes and unit pictures and the headquarters state, and binds it
// to the window view of the scene data. Show binds the window's hero detail window to the
// shared hero detail view (taking it from another window first) and shows the stored
// faction's decks; Hide hides the hero detail window, lets its view go and hides the window
// with its dialogs (a running build goes on);
// Unload unbinds the window from its view.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/AbstractDeckListSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::decksystem {

class DeckOverviewSceneEntry : public AbstractDeckListSceneEntry {
public:
    // "DeckOverview".
    static const kel::structure::Key& kDeckOverview();

    [[nodiscard]] kel::structure::Key Id() const override { return kDeckOverview(); }
    void Show() override;
    void Hide() override;
    void Unload() override;

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) { m_overviewWindowKBehavior = a_view; }
    [[nodiscard]] kel::ui::engine::FrameKBehavior* WindowView() const noexcept {
        return m_overviewWindowKBehavior.Get();
    }
    // The window; none before the loads completed.
    [[nodiscard]] const DeckOverviewWindowPtr& Window() const noexcept { return m_deckOverview; }

protected:
    void onDeckListSceneLoadedSlot() override;

private:
    platform::Ref<kel::ui::engine::FrameKBehavior> m_overviewWindowKBehavior;
    DeckOverviewWindowPtr m_deckOverview;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckOverviewSceneEntry,
              "KEL.Game.Vandrel.DeckSystem.DeckOverviewSceneEntry")
