#pragma once
// The fixture of the UI view tests: a fresh engine with a canvas, widget objects (a
// rectangle, a widget renderer and a key holder naming the view's id) carrying a view, and
// a count of the connections a publisher holds from a view.

#include <cstddef>
#include <memory>
#include <string>

#include "core/basic/IKELType.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WidgetRenderer.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace viewtest {

using kel::basic::KObject;
using kel::structure::Key;

// The number of connections the publisher holds whose subscriber is the view.
inline std::size_t ConnectionsFrom(const kel::basic::KObjectBehavior& a_view,
                                   const KObject& a_publisher) {
    const void* carried = kel::basic::ObjectIdentity(a_view.KObject().get());
    const auto& bookkeeper = a_publisher.PublishingBookkeeper();
    const auto subscribers = bookkeeper.Subscribers();
    const auto connections = bookkeeper.Connections();
    std::size_t count = 0;
    for (std::size_t i = 0; i < subscribers.size(); ++i) {
        if (kel::basic::ObjectIdentity(subscribers[i]) == carried) {
            count += connections[i].size();
        }
    }
    return count;
}

class ViewTest : public testsupport::EngineTest {
protected:
    ViewTest() {
        Engine().Screen().SetSize(800, 600);
        m_canvas = Engine().CreateObject("Canvas");
        // A unit is a pixel, so pointer positions and widget rectangles share one measure.
        m_canvas->AddBehavior<platform::Canvas>()->SetScaleMode(
            platform::CanvasScaleMode::ConstantPixelSize);
    }

    // A widget object below the parent (the canvas by default): a rectangle of the size, a
    // widget renderer and a key holder of the name.
    platform::SceneObject* AddWidget(const std::string& a_name,
                                     platform::SceneObject* a_parent = nullptr,
                                     platform::Vector2 a_size = {100.0F, 30.0F}) {
        platform::SceneObject* object =
            Engine().CreateObject(a_name, a_parent != nullptr ? a_parent : m_canvas);
        object->AddBehavior<platform::RectTransform>()->SetSizeDelta(a_size);
        object->AddBehavior<platform::WidgetRenderer>();
        object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_name));
        return object;
    }
    // A widget object with a view V on it.
    template <class V>
    V* AddView(const std::string& a_name, platform::SceneObject* a_parent = nullptr) {
        return AddWidget(a_name, a_parent)->AddBehavior<V>();
    }

    [[nodiscard]] static std::size_t LogCount(const std::string& a_text) {
        return testsupport::EngineLogCount(a_text);
    }

    platform::SceneObject* m_canvas = nullptr;
};

}  // namespace viewtest
