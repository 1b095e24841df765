/*
 * Builds the scene that supplies the game's named colours. A static table pairs the full paths of
 * keys with colour values, and the builder turns each row into an object of that name carrying a
 * colour holder. Registration only hands the builder's address to the scene manager, so no object
 * is made until the scene is built.
 */
#include "content/ui/scenes/UIDBScene.h"

#include "content/ui/Keys.h"
#include "content/ui/UIDBSceneEntry.h"
#include "content/unit/Keys.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ColorHolder.h"
#include "ui/ui/engine/ColorHolderParent.h"

namespace vandrel::ui::scenes {

const std::vector<std::pair<std::string, platform::Color>>& UIDBColors() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::pair<std::string, platform::Color>> colors = [] {
        const Keys::ColorKeys& keys = Keys::Colors();
        const auto& factions = vandrel::unit::Keys::Faction();
        // Names are read from the keys instead of being spelled out, so a holder's name follows
        // its key. The last component, 1.0 in each row, is the alpha.
        return std::vector<std::pair<std::string, platform::Color>>{
            {keys.GrayScaleSelected.FullPath(), {0.86F, 0.86F, 0.86F, 1.0F}},
            {keys.GrayScaleUnselected.FullPath(), {0.38F, 0.38F, 0.40F, 1.0F}},
            {keys.Black.FullPath(), {0.06F, 0.06F, 0.07F, 1.0F}},
            {keys.Red.FullPath(), {0.86F, 0.22F, 0.20F, 1.0F}},
            {keys.Yellow.FullPath(), {0.95F, 0.80F, 0.22F, 1.0F}},
            {keys.Green.FullPath(), {0.30F, 0.74F, 0.32F, 1.0F}},
            {keys.Cyan.FullPath(), {0.20F, 0.78F, 0.86F, 1.0F}},
            {keys.Magenta.FullPath(), {0.80F, 0.26F, 0.74F, 1.0F}},
            {keys.Orange.FullPath(), {0.96F, 0.56F, 0.16F, 1.0F}},
            {factions.Council.FullPath(), {0.22F, 0.44F, 0.86F, 1.0F}},
            {factions.Vuzu.FullPath(), {0.76F, 0.30F, 0.18F, 1.0F}},
        };
    }();
    return colors;
}

void BuildUIDBScene(platform::Scene& a_scene) {
    (void)a_scene.CreateObject("UIDB")->AddBehavior<UIDBSceneEntry>();
    platform::SceneObject* parent = a_scene.CreateObject("Colors");
    // The holders are created before the parent gets its ColorHolderParent, so they are already
    // below it when that behaviour is added.
    for (const auto& [name, color] : UIDBColors()) {
        (void)a_scene.GetEngine()
            .CreateObject(name, parent)
            ->AddBehavior<kel::ui::engine::ColorHolder>(color);
    }
    (void)parent->AddBehavior<kel::ui::engine::ColorHolderParent>();
}

void RegisterUIDBScene(platform::Engine& a_engine) {
    const std::string name = UIDBSceneEntry::kUIDB().FullPath();
    if (!a_engine.Scenes().IsRegistered(name)) {
        (void)a_engine.Scenes().Register(name, &BuildUIDBScene);
    }
}

}  // namespace vandrel::ui::scenes
