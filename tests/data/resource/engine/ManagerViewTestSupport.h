#pragma once
// The fixture of the manager view tests: editor records as a scene builder fills them in,
// and scene objects named by a key holder with a manager view on them.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/basic/IKELType.h"
#include "core/basic/ISignalSubscriber.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/engine/FontResourceSerialized.h"
#include "data/resource/engine/ImageResourceSerialized.h"
#include "data/resource/engine/PropertyResourceSerialized.h"
#include "data/resource/engine/PropertySerialized.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace managerviewtest {

namespace records = kel::resource::engine;
using kel::structure::Key;

// A record of kind R with the id in the category.
template <class R>
std::shared_ptr<R> Record(const char* a_id, const char* a_category) {
    auto record = std::make_shared<R>();
    record->ResourceId = {Key(a_id), Key(a_category)};
    return record;
}

// A property record set holding an int property "Range".
inline std::shared_ptr<records::PropertyResourceSerialized> PropertyRecord(const char* a_id,
                                                                           const char* a_category,
                                                                           std::int32_t a_range) {
    auto record = Record<records::PropertyResourceSerialized>(a_id, a_category);
    auto range = std::make_shared<records::IntPropertySerialized>();
    range->Id = Key("Range");
    range->Value = a_range;
    record->Properties.push_back(std::move(range));
    return record;
}

inline std::shared_ptr<records::ImageResourceSerialized> ImageRecord(const char* a_id,
                                                                     const char* a_category) {
    auto record = Record<records::ImageResourceSerialized>(a_id, a_category);
    record->Sprite = std::make_shared<platform::Picture>(a_id, 16, 16);
    return record;
}

inline std::shared_ptr<records::TemplateResourceSerialized> TemplateRecord(const char* a_id,
                                                                           const char* a_category) {
    auto record = Record<records::TemplateResourceSerialized>(a_id, a_category);
    record->Object = std::make_shared<platform::Template>(a_id, nullptr);
    return record;
}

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

// A new object (under the parent, or a root) with a key holder of the key and a view V
// made with the arguments (the values an editor set).
template <class V, class... Args>
V* AddView(platform::Engine& a_engine, const std::string& a_key, platform::SceneObject* a_parent,
           Args&&... a_args) {
    platform::SceneObject* object = a_engine.CreateObject(a_key, a_parent);
    object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_key));
    return object->AddBehavior<V>(std::forward<Args>(a_args)...);
}

}  // namespace managerviewtest
