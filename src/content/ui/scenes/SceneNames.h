#pragma once
// RegisterScreen: registers a screen's builder under the scene names the scene stack loads it
// by: its id's full path, for an unconfigured push, and the configured names of both
// orientations ("HeroSelection.Landscape.Touch", "HeroSelection.Portrait.Touch"). A name
// already registered keeps its builder.

#include "core/structure/Key.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace vandrel::ui::scenes {

void RegisterScreen(platform::Engine& a_engine, const kel::structure::Key& a_id,
                    const platform::SceneBuilder& a_builder);

}  // namespace vandrel::ui::scenes
