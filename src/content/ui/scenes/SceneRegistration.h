#pragma once
// How a screen's scene builder is registered: under the scene id's full path, as an
// unconfigured push loads it, and under the id joined with each orientation and "Touch"
// ("RadBuyWindow.Landscape.Touch", "RadBuyWindow.Portrait.Touch"), as a push configured for the
// screen loads it. A name registered already keeps its builder.

#include "core/structure/Key.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace vandrel::ui::scenes {

void RegisterScreenScene(platform::Engine& a_engine, const kel::structure::Key& a_scene,
                         const platform::SceneBuilder& a_builder);

}  // namespace vandrel::ui::scenes
