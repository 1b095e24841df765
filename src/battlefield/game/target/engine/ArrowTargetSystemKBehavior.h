#pragma once
// ArrowTargetSystemKBehavior: the engine side of the arrow system, a full-canvas widget whose
// children are the arrows. On the system's "Loaded" it pairs each arrow view of the system, in
// order, with the engine view of the target view it points at (found under the external
// parent, by default its own object); on "Unloaded" it forgets the pairs. Each physics step an
// arrow whose target lies on the canvas is hidden; one whose target is off the canvas is shown
// at the edge in the target's direction, turned to point at it (see placeArrow). An arrow whose
// engine view or target view cannot be found, or whose target has an arrow already, is not
// paired and stays hidden.

#include <utility>
#include <vector>

#include "battlefield/game/target/ArrowTargetSystem.h"
#include "battlefield/game/target/engine/ArrowTargetViewKBehavior.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/RectTransform.h"

namespace kel::game::target::engine {

class ArrowTargetSystemKBehavior : public mvc::engine::KComponentKBehavior {
public:
    ArrowTargetSystemKBehavior() = default;

    // Scene data: the canvas whose half sizes bound the arrows, and the parent of the other
    // target views (none: the behaviour's own object).
    void SetCanvas(platform::RectTransform* a_canvas) { m_canvas = a_canvas; }
    void SetExternalTargetViewParent(platform::SceneObject* a_parent) {
        m_externalTargetViewParent = a_parent;
    }

    // The paired target views and arrows, in the arrow system's order.
    using Pair =
        std::pair<platform::Ref<TargetViewKBehavior>, platform::Ref<ArrowTargetViewKBehavior>>;
    [[nodiscard]] const std::vector<Pair>& TargetArrowMap() const noexcept {
        return m_targetArrowMap;
    }
    [[nodiscard]] float CanvasHalfWidth() const noexcept { return m_canvasHalfWidth; }
    [[nodiscard]] float CanvasHalfHeight() const noexcept { return m_canvasHalfHeight; }

    // Where an arrow for a target at the offset from the canvas centre sits and how it turns:
    // the anchored position on the edge of the half sizes, and the rotation about the depth
    // axis in degrees. Offsets straight up give the middle of the top edge, unturned; the edges
    // meet at the corners at 45 and 135 degrees off up.
    struct Placement {
        platform::Vector2 anchoredPosition;
        float rotation = 0.0F;
    };
    [[nodiscard]] static Placement PlaceArrow(platform::Vector2 a_offset, float a_halfWidth,
                                              float a_halfHeight);

    void RemoveComponent() override;

protected:
    // The base steps; then the arrow system is required (else an error and false), the canvas
    // measured once and the system's "Loaded" and "Unloaded" followed.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void FixedUpdate() override;

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onUnloaded(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<platform::RectTransform> m_canvas;
    platform::Ref<platform::SceneObject> m_externalTargetViewParent;
    std::shared_ptr<target::ArrowTargetSystem> m_arrowTargetSystem;
    platform::Ref<platform::RectTransform> m_fullCanvasRect;
    float m_canvasHalfWidth = 0.0F;
    float m_canvasHalfHeight = 0.0F;
    std::vector<Pair> m_targetArrowMap;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::ArrowTargetSystemKBehavior,
              "KEL.Lib.Game.Target.Engine.ArrowTargetSystemKBehavior")
