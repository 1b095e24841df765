/*
 * Builds the deck choice's objects from the top down: canvas, window panel, the panel's view and
 * its deck list, then an entry that is given the finished view. The panel is switched off only
 * after its view and list are attached. Registration passes the builder's address and does not
 * call it.
 */
#include "headquarters/decksystem/scenes/DeckSelectionScene.h"

#include "content/ui/scenes/SceneLayout.h"
#include "content/ui/scenes/SceneNames.h"
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"
#include "headquarters/decksystem/engine/DeckListViews.h"
#include "headquarters/decksystem/scenes/DeckOverviewScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace vandrel::decksystem::scenes {

namespace {

constexpr platform::Color kWindow{0.10F, 0.12F, 0.16F, 1.0F};

}  // namespace

void BuildDeckSelectionScene(platform::Scene& a_scene) {
    platform::SceneObject* canvas =
        vandrel::ui::scenes::ScreenCanvas(a_scene, "DeckSelectionCanvas");
    // The behavior is used unchecked, so ScreenCanvas must have put a Canvas on the object.
    canvas->GetBehavior<platform::Canvas>()->SetSortOrder(kDeckSelectionSortOrder);
    platform::SceneObject* window =
        vandrel::ui::scenes::Panel(*canvas, "DeckSelectionWindow", {0, 0, 800, 600}, kWindow);
    auto* view = window->AddBehavior<engine::DeckSelectionWindowKBehavior>();
    view->SetDeckListView(DeckListView(*window, kSelectionListTop));
    // Hidden until a lobby shows it for a player's faction: it would cover the lobby.
    window->SetActive(false);

    // The entry gets an object of its own in the scene, outside the window, so hiding the window
    // does not deactivate the entry.
    auto* entry =
        a_scene.CreateObject("DeckSelectionSceneEntry")->AddBehavior<DeckSelectionSceneEntry>();
    entry->SetWindowView(view);
}

void RegisterDeckSelectionScene(platform::Engine& a_engine) {
    vandrel::ui::scenes::RegisterScreen(a_engine, DeckSelectionSceneEntry::kDeckSelection(),
                                        &BuildDeckSelectionScene);
}

}  // namespace vandrel::decksystem::scenes
