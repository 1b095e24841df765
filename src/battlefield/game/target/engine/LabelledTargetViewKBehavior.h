#pragma once
// LabelledTargetViewKBehavior: what the engine sides of the lane and node views share: the two
// name labels, the description and the cube set in the template, bound to a labelled view's
// parts and unbound again.

#include "battlefield/game/target/LabelledTargetView.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::target::engine {

class LabelledTargetViewKBehavior : public TargetViewKBehavior {
public:
    // Scene data: the label views and the cube view.
    void SetLabels(mvc::engine::KComponentKBehavior* a_overViewLabel,
                   mvc::engine::KComponentKBehavior* a_detailLabel,
                   mvc::engine::KComponentKBehavior* a_detailDescription);
    void SetCube(mvc::engine::ItemKBehavior* a_cube) { m_cube = a_cube; }

protected:
    LabelledTargetViewKBehavior() = default;

    // Binds the label views and the cube view to the view's labels and cube.
    void bindLabels(const LabelledTargetView& a_view);
    // Unbinds them again.
    void unbindLabels();
    // The cube's view; none when the template sets none or it is gone.
    [[nodiscard]] mvc::engine::ItemKBehavior* cube() const { return m_cube.Get(); }

private:
    platform::Ref<mvc::engine::KComponentKBehavior> m_overViewLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailDescription;
    platform::Ref<mvc::engine::ItemKBehavior> m_cube;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::LabelledTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.LabelledTargetViewKBehavior")
