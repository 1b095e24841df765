/*
 * Makes one scene builder reachable under three names, the plain id and two orientation variants
 * composed as keys.
 */
#include "content/ui/scenes/SceneNames.h"

#include <string>

#include "core/basic/renderer/ScreenConfig.h"

namespace vandrel::ui::scenes {

void RegisterScreen(platform::Engine& a_engine, const kel::structure::Key& a_id,
                    const platform::SceneBuilder& a_builder) {
    using kel::basic::renderer::ScreenConfig;
    const auto& keys = ScreenConfig::Keys();
    for (const kel::structure::Key& name :
         {a_id, (a_id + keys.Landscape + keys.Touch).Expanded(),
          (a_id + keys.Portrait + keys.Touch).Expanded()}) {
        const std::string path = name.FullPath();
        // Each name is tested by itself, so a call fills in the missing ones even when others are
        // taken.
        if (!a_engine.Scenes().IsRegistered(path)) {
            (void)a_engine.Scenes().Register(path, a_builder);
        }
    }
}

}  // namespace vandrel::ui::scenes
