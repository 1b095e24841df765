#pragma once
// ArrowTargetView: an arrow at the screen edge pointing at another target view that is off
// screen. Its colour is a colour name ("Color", Key::Null() at first) taken from the view it
// points at. The view pointed at is watched (its system holds it). Its engine side is placed
// by the arrow system's engine side, not by its world position.

#include <memory>

#include "battlefield/game/target/TargetView.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::target {

class ArrowTargetView : public TargetView {
public:
    explicit ArrowTargetView(structure::Key a_id);

    // The view kind "ArrowTargetView".
    static const structure::Key& k_Kind() { return structure::StaticKey<"ArrowTargetView">(); }

    [[nodiscard]] structure::Key Color() const { return m_color->Value(); }
    void SetColor(const structure::Key& a_color) { m_color->SetValue(a_color); }
    // The view pointed at; none before Load or once it is gone.
    [[nodiscard]] TargetViewPtr Payload() const { return m_payload.lock(); }

    // Payload := the view; when it has a "Color" property holding a key, Color := that key.
    void Load(const TargetViewPtr& a_targetView);

private:
    basic::SignalizingPropertyPtr<structure::Key> m_color;
    std::weak_ptr<TargetView> m_payload;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ArrowTargetView, "KEL.Lib.Game.Target.ArrowTargetView")
