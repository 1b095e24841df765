#pragma once
// LaneTargetViewKBehavior: the engine side of a lane view. It binds the label views and the
// cube view set in the template to the view's labels and cube, and every frame, after the base
// step, puts the cube's object at the view's lane centre.

#include <memory>

#include "battlefield/game/target/LaneTargetView.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::target::engine {

class LaneTargetViewKBehavior : public TargetViewKBehavior {
public:
    LaneTargetViewKBehavior() = default;

    // Scene data: the label views and the cube view.
    void SetLabels(mvc::engine::KComponentKBehavior* a_overViewLabel,
                   mvc::engine::KComponentKBehavior* a_detailLabel,
                   mvc::engine::KComponentKBehavior* a_detailDescription);
    void SetCube(mvc::engine::ItemKBehavior* a_cube) { m_cube = a_cube; }

    void RemoveComponent() override;

protected:
    // The base steps; then a lane view is required (else an error and false) and the labels and
    // the cube are bound.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void Update() override;

private:
    platform::Ref<mvc::engine::KComponentKBehavior> m_overViewLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailDescription;
    platform::Ref<mvc::engine::ItemKBehavior> m_cube;
    std::shared_ptr<LaneTargetView> m_laneView;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::LaneTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.LaneTargetViewKBehavior")
