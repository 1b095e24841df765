#pragma once
// ICameraEffectCleanup: what the camera modes need of the scene's camera shaker
// (CameraEffectController implements it). The camera system finds it among the active
// behaviours and, before every camera change, stops the running shakes; a scene without one
// shakes nothing, and a test may stand in its own.

#include "core/basic/TypeName.h"

namespace kel::ui::engine {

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

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ICameraEffectCleanup, "KEL.Lib.UI.Engine.ICameraEffectCleanup")
