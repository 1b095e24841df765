#pragma once
// TargetViewKBehavior: the engine side of a target view, a widget on the in-game canvas built
// from the view kind's template. Binding a TargetView binds the child views set in the
// template (overview, detail, selection button) to the view's three parts; every frame the
// widget's rectangle is placed at the main camera's screen point of the view's "Position"
// (nothing without a main camera or a rectangle). The view kinds extend the binding and the
// frame step. Unbinding unbinds the child views too.

#include <memory>

#include "battlefield/game/target/TargetView.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace kel::game::target::engine {

class TargetViewKBehavior : public mvc::engine::KComponentKBehavior {
public:
    TargetViewKBehavior() = default;

    // The class-wide type key "TargetViewKBehavior" (the tag of its errors).
    static const structure::Key& k_TargetViewKBehavior() {
        return structure::StaticKey<"TargetViewKBehavior">();
    }

    // Scene data: the child views of the parts.
    void SetOverView(mvc::engine::KComponentKBehavior* a_view) { m_overView = a_view; }
    void SetDetailView(mvc::engine::KComponentKBehavior* a_view) { m_detailView = a_view; }
    void SetSelectionButton(mvc::engine::KComponentKBehavior* a_view) {
        m_selectionButtonKBehavior = a_view;
    }

    // The widget's own rectangle; none before binding or without one.
    [[nodiscard]] platform::RectTransform* RectTransform() const { return m_rectTransform.Get(); }
    // The bound view; none while unbound.
    [[nodiscard]] const TargetViewPtr& TargetView() const noexcept { return m_targetView; }

    // Unbinds the child views, forgets the view, then the base tear-down.
    void RemoveComponent() override;

protected:
    // The base steps; then the component must be a TargetView (else an error and false), and
    // the child views are bound to its parts.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    // The frame step: the rectangle follows the view's world position.
    void Update() override;

    // Binds the child view (when set) to the part; unbinds what it showed before.
    static void bindPart(mvc::engine::KComponentKBehavior* a_view,
                         const mvc::KComponentPtr& a_part);
    // Unbinds the child view when it is set.
    static void unbindPart(mvc::engine::KComponentKBehavior* a_view);
    // Logs that the view cannot show the component, which is not of the kind, and gives false.
    [[nodiscard]] bool refuse(const mvc::KComponent& a_component, const char* a_kind) const;

private:
    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Ref<mvc::engine::KComponentKBehavior> m_overView;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailView;
    platform::Ref<mvc::engine::KComponentKBehavior> m_selectionButtonKBehavior;
    TargetViewPtr m_targetView;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::TargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.TargetViewKBehavior")
