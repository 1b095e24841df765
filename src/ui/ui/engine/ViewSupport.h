#pragma once
// What the widget views share: their own mirrored properties (signalizing properties of
// the view's carried object, under the model's keys), the one-way bindings of a model's
// property into them, and the listeners they add to a widget's events, which they take
// back when they let their model go.

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/IKELObject.h"
#include "core/basic/IKELType.h"
#include "core/basic/OneDirectionalBinding.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace kel::ui::engine {

// Logs that the view cannot show the component, which is no a_kind ("cant set component of
// {0} with {1}; it is no {2}", tagged with the view's object name), and gives false: the
// view refuses it and is left unbound.
bool RefuseComponent(const basic::IKELType& a_view, const basic::IKELType& a_component,
                     const char* a_kind);

// Binds the child view to the model's child (SetComponent); nothing when either is none.
void BindChild(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child);
// BindChild with the model's child deciding the switches (model mode for this binding only):
// a pooled view shows what the child holds, whatever it showed for its last owner.
void BindChildAsModel(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child);
// Unbinds the child view when it shows the model's child; nothing otherwise.
void UnbindChild(mvc::engine::KComponentKBehavior* a_view, const mvc::KComponentPtr& a_child);

// The views of a view's parts, in the order of its model's parts.
using ChildViews = std::span<const platform::Ref<mvc::engine::KComponentKBehavior>>;
// Binds each view to the model's part of the same index (BindChild); the views or parts past
// the shorter list are left alone.
void BindChildren(ChildViews a_views, const std::vector<mvc::KComponentPtr>& a_children);
// Unbinds each view from the model's part of the same index (UnbindChild).
void UnbindChildren(ChildViews a_views, const std::vector<mvc::KComponentPtr>& a_children);

// A new signalizing property of the view's carried object (the change sender).
template <class T>
basic::SignalizingPropertyPtr<T> AddViewProperty(basic::DefaultKObjectBehavior& a_view,
                                                 const structure::Key& a_key, T a_value) {
    auto property = std::make_shared<basic::SignalizingProperty<T>>(a_key, std::move(a_value),
                                                                    a_view.DefaultObject().get());
    (void)a_view.DefaultObject()->AddProperty(property);
    return property;
}

// Binds the model's property under the key one way into the view's own property of that
// key and keeps the binding with the view (which ends it when it lets its model go).
inline void BindIntoView(mvc::engine::KComponentKBehavior& a_view,
                         const basic::IKELObjectPtr& a_model, const structure::Key& a_key) {
    (void)a_view.AddBinding(
        std::make_shared<basic::OneDirectionalBinding>(a_model, a_view.Shared(), a_key));
}

// One listener a view added to an event of a widget. The listener runs only while the view
// lives; Remove takes it back from the widget (nothing when the widget is gone).
class WidgetListener {
public:
    WidgetListener() = default;
    WidgetListener(const WidgetListener&) = delete;
    WidgetListener& operator=(const WidgetListener&) = delete;

    // Adds the listener to the widget's event (the one added before is taken back first).
    template <class W, class... Args, class F>
    void Listen(W& a_widget, platform::WidgetEvent<Args...>& (W::*a_event)(),
                std::weak_ptr<const void> a_viewLife, F a_listener) {
        Remove();
        const platform::Ref<W> widget(&a_widget);
        const platform::ListenerToken token = (a_widget.*a_event)().AddListener(
            [life = std::move(a_viewLife), listener = std::move(a_listener)](Args... a_args) {
                if (!life.expired()) {
                    listener(a_args...);
                }
            });
        m_remove = [widget, token, a_event]() {
            if (W* alive = widget.Get()) {
                (void)(alive->*a_event)().RemoveListener(token);
            }
        };
    }
    // Takes the listener back; nothing when there is none.
    void Remove() {
        if (m_remove) {
            const std::function<void()> remove = std::move(m_remove);
            m_remove = nullptr;
            remove();
        }
    }
    [[nodiscard]] bool Listening() const noexcept { return static_cast<bool>(m_remove); }

private:
    std::function<void()> m_remove;
};

}  // namespace kel::ui::engine
