#pragma once
// DummyConfiguration: the base of scene-local behaviours that fill the scene transfer store
// with default objects, so that a scene can be started on its own. The scene calls Init
// through an event set up in the editor.

#include "core/basic/TypeName.h"
#include "platform/engine/Behavior.h"

namespace kel::game::generic {

class DummyConfiguration : public platform::Behavior {
public:
    // Puts the default objects into the store.
    virtual void Init() = 0;

protected:
    DummyConfiguration() = default;
};

}  // namespace kel::game::generic

KEL_TYPE_NAME(kel::game::generic::DummyConfiguration, "KEL.Lib.Game.Generic.DummyConfiguration")
