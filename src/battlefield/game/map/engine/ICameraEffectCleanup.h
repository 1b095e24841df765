#pragma once
// ICameraEffectCleanup: what the camera modes need of the UI framework's camera shaker, which
// sits above this layer. The shaker of the scene implements it; the camera system finds it
// among the active behaviours and, before every camera change, stops the running shakes.

#include "core/basic/TypeName.h"

namespace kel::game::map::engine {

class ICameraEffectCleanup {
public:
    virtual ~ICameraEffectCleanup() = default;
    // Stops every running camera shake at once and puts the cameras back at rest.
    virtual void Cleanup() = 0;

protected:
    ICameraEffectCleanup() = default;
    ICameraEffectCleanup(const ICameraEffectCleanup&) = default;
    ICameraEffectCleanup& operator=(const ICameraEffectCleanup&) = default;
};

}  // namespace kel::game::map::engine

KEL_TYPE_NAME(kel::game::map::engine::ICameraEffectCleanup,
              "KEL.Lib.Game.Map.Engine.ICameraEffectCleanup")
