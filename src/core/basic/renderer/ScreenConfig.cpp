/*
 * Builds keys that vary with the screen by joining a given key with the suffixes chosen here.
 * Nothing is cached, so a caller that keeps a result must ask again after the screen turns.
 */
#include "core/basic/renderer/ScreenConfig.h"

#include "core/structure/Singleton.h"
#include "platform/engine/Engine.h"

namespace kel::basic::renderer {

using structure::Key;

const ScreenConfig::ScreenKeys& ScreenConfig::Keys() {
    return structure::Singleton<ScreenKeys>::Instance();
}

Key ScreenConfig::Orientation() {
    const platform::ScreenInfo& screen = platform::Engine::Current().Screen();
    return screen.Width() > screen.Height() ? Keys().Landscape : Keys().Portrait;
}

Key ScreenConfig::InputType() {
    return Keys().Touch;
}

Key ScreenConfig::Oriented(const Key& a_key) {
    return (a_key + Orientation()).Expanded();
}

Key ScreenConfig::Configured(const Key& a_scene) {
    return (a_scene + Orientation() + InputType()).Expanded();
}

}  // namespace kel::basic::renderer
