#pragma once
// ArrowTargetViewKBehavior: the engine side of an arrow. It follows the arrow's colour name and
// switches its colorizer (set in the template; any behaviour implementing IColorizer) to it,
// once at binding and on every change; a colour of Key::Null() is left alone. The arrow system's
// engine side places it, so its frame step does nothing.

#include <memory>

#include "battlefield/game/target/ArrowTargetView.h"
#include "battlefield/game/target/engine/IColorizer.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::target::engine {

class ArrowTargetViewKBehavior : public TargetViewKBehavior {
public:
    ArrowTargetViewKBehavior() = default;

    // Scene data: the colorizer (a behaviour implementing the interface; none clears).
    void SetArrowColorizer(IColorizer* a_colorizer);
    // The colorizer; none when unset or destroyed.
    [[nodiscard]] IColorizer* ArrowColorizer() const;
    // The bound arrow; none while unbound.
    [[nodiscard]] const std::shared_ptr<ArrowTargetView>& ArrowView() const noexcept {
        return m_arrowTargetView;
    }

    void RemoveComponent() override;

protected:
    // The base steps; then an arrow view is required (else an error and false), its colour is
    // applied and followed.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    // Nothing: arrows are not placed by their world position.
    void Update() override {}

private:
    void onColorChanged(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<platform::Behavior> m_colorizerBehavior;
    IColorizer* m_arrowColorizer = nullptr;
    std::shared_ptr<target::ArrowTargetView> m_arrowTargetView;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::ArrowTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.ArrowTargetViewKBehavior")
