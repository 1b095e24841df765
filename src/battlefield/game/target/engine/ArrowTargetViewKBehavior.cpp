/*
 * Keeps an arrow's graphic in the colour that its bound view names. Binding connects
 * onColorChanged to the view's colour signal and then calls it once directly. The handler reads
 * the colour from the view, not from the signal, and asks ArrowColorizer afresh, so a colorizer
 * destroyed while bound is skipped.
 */
#include "battlefield/game/target/engine/ArrowTargetViewKBehavior.h"

#include "battlefield/game/target/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "ui/ui/Keys.h"

namespace kel::game::target::engine {

void ArrowTargetViewKBehavior::SetArrowColorizer(IColorizer* a_colorizer) {
    // The interface has no link to the engine's object lifetime, so the same object is also held
    // as a behaviour. One that is no behaviour is dropped, just like null.
    auto* behavior = dynamic_cast<platform::Behavior*>(a_colorizer);
    m_colorizerBehavior = behavior;
    m_arrowColorizer = behavior != nullptr ? a_colorizer : nullptr;
}

IColorizer* ArrowTargetViewKBehavior::ArrowColorizer() const {
    return m_colorizerBehavior.Get() != nullptr ? m_arrowColorizer : nullptr;
}

bool ArrowTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    m_arrowTargetView = std::dynamic_pointer_cast<target::ArrowTargetView>(a_component);
    if (m_arrowTargetView == nullptr) {
        return refuse(*a_component, "ArrowTargetView");
    }
    (void)m_arrowTargetView->Connect(
        this, ui::Keys::Renderer().Color,
        basic::SlotDelegate::Member<&ArrowTargetViewKBehavior::onColorChanged>(this));
    // The handler ignores its parameter, so null will do here.
    onColorChanged(nullptr);
    return true;
}

void ArrowTargetViewKBehavior::RemoveComponent() {
    m_arrowTargetView = nullptr;
    TargetViewKBehavior::RemoveComponent();
}

void ArrowTargetViewKBehavior::onColorChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    IColorizer* colorizer = ArrowColorizer();
    if (m_arrowTargetView == nullptr || colorizer == nullptr) {
        return;
    }
    const structure::Key color = m_arrowTargetView->Color();
    if (color != structure::Key::Null()) {
        colorizer->ChangeColor(color);
    }
}

}  // namespace kel::game::target::engine
