/*
 * Lets a window be closed by its button and moved by its header, each behind a switch. A switch is
 * a signalizing property whose change calls a slot, and the slot goes through applySwitch to
 * connect or disconnect the handler on the part. The handlers closeSlot and moveSlot then act on
 * the window itself. Two flags remember which handlers are connected.
 */
#include "ui/ui/Window.h"

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Vector.h"
#include "ui/ui/ButtonSignalParamter.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using basic::BasicSignalParameterPtr;
using basic::KObject;
using basic::SignalizingProperty;
using basic::SlotDelegate;
using structure::Key;
using structure::StaticKey;

Window::Window(Key a_id) : Frame(std::move(a_id)) {
    const Keys::Signal::ConfigurableWindowKeys& keys = Keys::Signal::ConfWindow();
    // Built directly with the window as owner instead of through AddSignalizingProperty, which
    // would register it as a property of the item.
    m_closeable = std::make_shared<SignalizingProperty<bool>>(keys.Closeable, false, this);
    m_closeable->Connect(this, keys.CloseableSignal, SlotDelegate(this, &Window::closeSwitchSlot));
    m_dragable = std::make_shared<SignalizingProperty<bool>>(keys.Dragable, false, this);
    m_dragable->Connect(this, keys.DragableSignal, SlotDelegate(this, &Window::dragSwitchSlot));
    // The switch slots dereference the button and the header bar, so both must exist before a
    // switch is first changed.
    m_closeButton = KObject::Make<Button>(StaticKey<"CloseButton ">());
    m_headerBar = KObject::Make<Draggable>(StaticKey<"HeaderBar">());
    m_headerTitle = KObject::Make<Label>(StaticKey<"HeaderTitle">());
}

bool Window::Closeable() const {
    return m_closeable->Value();
}

void Window::SetCloseable(bool a_closeable) {
    m_closeable->SetValue(a_closeable);
}

bool Window::Dragable() const {
    return m_dragable->Value();
}

void Window::SetDragable(bool a_dragable) {
    m_dragable->SetValue(a_dragable);
}

void Window::closeSwitchSlot(const BasicSignalParameterPtr&) {
    applySwitch(Closeable(), m_closeConnected, *m_closeButton, Keys::Signal::Input().Clicked,
                SlotDelegate(this, &Window::closeSlot));
}

void Window::dragSwitchSlot(const BasicSignalParameterPtr&) {
    applySwitch(Dragable(), m_moveConnected, *m_headerBar, Keys::Signal::Input().Drag,
                SlotDelegate(this, &Window::moveSlot));
}

void Window::applySwitch(bool a_on, bool& a_connected, KObject& a_part, const Key& a_signal,
                         const SlotDelegate& a_slot) {
    if (a_on) {
        // Keeps Connect's answer, not a_on: if the connection was refused, switching off later has
        // nothing to disconnect.
        a_connected = a_part.Connect(this, a_signal, a_slot);
    } else if (a_connected) {
        a_part.Disconnect(this, a_signal, a_slot);
        a_connected = false;
    }
}

void Window::closeSlot(const BasicSignalParameterPtr&) {
    Hide();
}

void Window::moveSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* argument = dynamic_cast<const ButtonSignalParamter*>(a_parameter.get());
    // Both the argument's type and its signal key must fit, so another button event carrying the
    // same type does not move the window.
    if (argument == nullptr || !(argument->Signal() == Keys::Signal::Input().Drag)) {
        return;
    }
    const platform::Vector3 position = Position();
    const platform::Vector2 delta = argument->DeltaPosition();
    // From (10, 20, 5) a delta of (3, -4) leads to (13, 16, 0): the depth is not kept.
    SetPosition({position.x + delta.x, position.y + delta.y, 0.0F});
}

}  // namespace kel::ui
