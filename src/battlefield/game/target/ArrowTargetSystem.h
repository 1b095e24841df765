#pragma once
// ArrowTargetSystem: an arrow view for each view of another system; its engine side places
// them at the screen edge (ArrowTargetSystemKBehavior). "Loaded" is emitted after each Load.

#include <memory>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ArrowTargetView.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class ArrowTargetSystem : public AbstractTargetSystem {
public:
    explicit ArrowTargetSystem(TemplateFactoryRef a_templateFactory);

    // Adds an arrow loaded with each view of the other system, in its order (earlier arrows
    // stay), then emits "Loaded". None adds nothing and emits.
    void Load(const AbstractTargetSystem* a_other);

protected:
    [[nodiscard]] TargetViewPtr create(const structure::Key& a_id) override;

private:
    resource::ResourceLinksPtr m_links;
    basic::Signal m_loaded;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ArrowTargetSystem, "KEL.Lib.Game.Target.ArrowTargetSystem")
