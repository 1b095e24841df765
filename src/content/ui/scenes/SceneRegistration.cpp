/*
 * Registers one builder under a scene's plain path and two orientation paths, joined here as
 * strings rather than composed as keys.
 */
#include "content/ui/scenes/SceneRegistration.h"

#include <string>

#include "core/basic/renderer/ScreenConfig.h"

namespace vandrel::ui::scenes {

void RegisterScreenScene(platform::Engine& a_engine, const kel::structure::Key& a_scene,
                         const platform::SceneBuilder& a_builder) {
    using kel::basic::renderer::ScreenConfig;
    const std::string touch = "." + ScreenConfig::Keys().Touch.FullPath();
    const std::string base = a_scene.FullPath();
    for (const std::string& name :
         {base, base + "." + ScreenConfig::Keys().Landscape.FullPath() + touch,
          base + "." + ScreenConfig::Keys().Portrait.FullPath() + touch}) {
        // A repeated call is harmless: names found here are skipped and the loop goes on to the
        // next.
        if (!a_engine.Scenes().IsRegistered(name)) {
            (void)a_engine.Scenes().Register(name, a_builder);
        }
    }
}

}  // namespace vandrel::ui::scenes
