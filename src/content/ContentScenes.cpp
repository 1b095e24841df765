/*
 * Passes the one engine to each screen's own registration function in turn; a new content screen
 * becomes known to the engine by adding its header and its call here.
 */
#include "content/ContentScenes.h"

#include "content/capability/scenes/AbilityDetailWindowScene.h"
#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/herosystem/scenes/HeroDetailWindowScene.h"
#include "content/herosystem/scenes/HeroSelectionScene.h"
#include "content/ui/scenes/UIDBScene.h"

namespace vandrel {

void RegisterContentScenes(platform::Engine& a_engine) {
    ui::scenes::RegisterUIDBScene(a_engine);
    crafting::scenes::RegisterCraftingUIScene(a_engine);
    herosystem::scenes::RegisterHeroSelectionScene(a_engine);
    herosystem::scenes::RegisterHeroDetailWindowScene(a_engine);
    capability::scenes::RegisterAbilityDetailWindowScene(a_engine);
}

}  // namespace vandrel
