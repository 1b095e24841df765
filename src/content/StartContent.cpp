/*
 * Adds the game's assets and drops the count, so start-up goes on even when nothing was added.
 */
#include "content/StartContent.h"

#include "content/assets/GameAssets.h"

namespace vandrel {

void StartContent(platform::Engine& a_engine) {
    (void)assets::AddGameAssets(a_engine);
}

}  // namespace vandrel
