#pragma once
// The fixture of the component view tests: an engine, scene objects named by a key holder
// with a view on them, and a subscriber for listening to components and views.

#include <memory>
#include <string>

#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/ObjectMocks.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"

namespace viewtest {

// True when the behaviour (the object it carries) is connected to one of the publisher's
// signals.
inline bool Listens(const kel::basic::KObjectBehavior& a_view,
                    const kel::basic::KObject& a_publisher) {
    const void* carried = kel::basic::ObjectIdentity(a_view.KObject().get());
    for (kel::basic::ISignalSubscriber* subscriber :
         a_publisher.PublishingBookkeeper().Subscribers()) {
        if (kel::basic::ObjectIdentity(subscriber) == carried) {
            return true;
        }
    }
    return false;
}

class ViewTest : public testsupport::EngineTest {
protected:
    // A new object (under the parent, or a root) with a key holder of the key and a view V.
    template <class V>
    V* AddView(const std::string& a_key, platform::SceneObject* a_parent = nullptr) {
        platform::SceneObject* object = Engine().CreateObject(a_key, a_parent);
        object->AddBehavior<kel::structure::KeyHolderWriter>(kel::structure::Key(a_key));
        return object->AddBehavior<V>();
    }

    // The subscriber of every listener the tests connect.
    std::shared_ptr<objecttest::MockKObject> m_listener =
        kel::basic::KObject::Make<objecttest::MockKObject>();
};

}  // namespace viewtest
