/*
 * Ties an arrow to the view it points at and copies that view's colour key once, at loading.
 */
#include "battlefield/game/target/ArrowTargetView.h"

#include "battlefield/game/target/Keys.h"
#include "core/basic/Property.h"
#include "ui/ui/Keys.h"

namespace kel::game::target {

using structure::Key;

ArrowTargetView::ArrowTargetView(Key a_id) : TargetView(std::move(a_id)) {
    m_color = mvc::AddSignalizingProperty(*this, ui::Keys::Renderer().Color, Key::Null());
}

void ArrowTargetView::Load(const TargetViewPtr& a_targetView) {
    m_payload = a_targetView;
    const Key& color = ui::Keys::Renderer().Color;
    if (a_targetView == nullptr || !a_targetView->HasProperty(color)) {
        return;
    }
    // The same property key can hold a platform::Color, as in OverviewTargetView, so the type is
    // tested as well; without a key the arrow keeps its former colour.
    if (const basic::PropertyPtr<Key> key =
            basic::TypedProperty<Key>(a_targetView->Property(color))) {
        SetColor(key->Value());
    }
}

}  // namespace kel::game::target
