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
    m_closeable = std::make_shared<SignalizingProperty<bool>>(keys.Closeable, false, this);
    m_closeable->Connect(this, keys.CloseableSignal, SlotDelegate(this, &Window::closeSwitchSlot));
    m_dragable = std::make_shared<SignalizingProperty<bool>>(keys.Dragable, false, this);
    m_dragable->Connect(this, keys.DragableSignal, SlotDelegate(this, &Window::dragSwitchSlot));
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
    const Key& clicked = Keys::Signal::Input().Clicked;
    const SlotDelegate close(this, &Window::closeSlot);
    if (Closeable()) {
        m_closeConnected = m_closeButton->Connect(this, clicked, close);
    } else if (m_closeConnected) {
        m_closeButton->Disconnect(this, clicked, close);
        m_closeConnected = false;
    }
}

void Window::dragSwitchSlot(const BasicSignalParameterPtr&) {
    const Key& drag = Keys::Signal::Input().Drag;
    const SlotDelegate move(this, &Window::moveSlot);
    if (Dragable()) {
        m_moveConnected = m_headerBar->Connect(this, drag, move);
    } else if (m_moveConnected) {
        m_headerBar->Disconnect(this, drag, move);
        m_moveConnected = false;
    }
}

void Window::closeSlot(const BasicSignalParameterPtr&) {
    Hide();
}

void Window::moveSlot(const BasicSignalParameterPtr& a_parameter) {
    const auto* argument = dynamic_cast<const ButtonSignalParamter*>(a_parameter.get());
    if (argument == nullptr || !(argument->Signal() == Keys::Signal::Input().Drag)) {
        return;
    }
    const platform::Vector3 position = Position();
    const platform::Vector2 delta = argument->DeltaPosition();
    SetPosition({position.x + delta.x, position.y + delta.y, 0.0F});
}

}  // namespace kel::ui
