/*
 * Makes its own button on waking and, on each release, asks the configured view's component to
 * close. It relies on the base class for binding and for turning pointer input into the Released
 * signal.
 */
#include "ui/ui/engine/CloseButtonKBehavior.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Button.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/CloseButton.h"

namespace kel::ui::engine {

void CloseButtonKBehavior::Awake() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Button>(structure::Key(Object().Name())));
    }
}

bool CloseButtonKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    // The base goes first because it sets the button that Button() returns below.
    if (!ButtonKBehavior::initComponent(a_component)) {
        return false;
    }
    (void)Button()->Connect(this, Keys::Signal::Input().Released,
                            basic::SlotDelegate(this, &CloseButtonKBehavior::releasedSlot));
    return true;
}

void CloseButtonKBehavior::releasedSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    // The view's component is read at release time, so a component bound later is the one closed.
    if (const mvc::engine::KComponentKBehavior* view = m_closeableComponent.Get()) {
        (void)controls::CloseButton::CloseIfCloseable(view->KComponent());
    }
}

}  // namespace kel::ui::engine
