#pragma once
// DeckSelectionSceneEntry: the entry of the scene "DeckSelection", the deck choice a lobby
// pushes additively. Once the deck list loads have completed it makes the choice window
// ("DeckSelectionWindow") over the crafting controller's deck store, unit loader, heroes and
// unit pictures and the headquarters state, and binds it to the window view of the scene
// data. The lobby shows the window for the choosing player's faction and reads the choice
// from the "Selected" signal of its DeckList. Show binds the window's hero detail window to
// the shared hero detail view (taking it from another window first); Hide lets the hero
// detail view go and hides the window; Unload unbinds the window from its view.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/AbstractDeckListSceneEntry.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::decksystem {

class DeckSelectionSceneEntry : public AbstractDeckListSceneEntry {
public:
    // "DeckSelection".
    static const kel::structure::Key& kDeckSelection();

    [[nodiscard]] kel::structure::Key Id() const override { return kDeckSelection(); }
    void Show() override;
    void Hide() override;
    void Unload() override;

    void SetWindowView(kel::ui::engine::FrameKBehavior* a_view) { m_selectionWindowKBehavior = a_view; }
    [[nodiscard]] kel::ui::engine::FrameKBehavior* WindowView() const noexcept {
        return m_selectionWindowKBehavior.Get();
    }
    // The window; none before the loads completed.
    [[nodiscard]] const DeckSelectionWindowPtr& DeckSelectionWindow() const noexcept {
        return m_deckSelection;
    }

protected:
    void onDeckListSceneLoadedSlot() override;

private:
    platform::Ref<kel::ui::engine::FrameKBehavior> m_selectionWindowKBehavior;
    DeckSelectionWindowPtr m_deckSelection;
};

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckSelectionSceneEntry,
              "KEL.Game.Vandrel.DeckSystem.DeckSelectionSceneEntry")
