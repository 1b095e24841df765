/*
 * Builds one property resource from a list of records, leaving out those that make no property so
 * that one bad entry does not lose the rest.
 */
#include "data/resource/engine/PropertyResourceSerialized.h"

#include "core/basic/PropertyCollection.h"
#include "core/debug/Logger.h"

namespace kel::resource::engine {

std::shared_ptr<PropertyResource> PropertyResourceSerialized::Convert() const {
    basic::PropertyCollection properties;
    for (const std::shared_ptr<AbstractPropertySerialized>& record : Properties) {
        // A null entry and a record that makes nothing take the same path: of three records with
        // the second null, the first and third are still converted.
        basic::IPropertyPtr property = record != nullptr ? record->CreateProperty() : nullptr;
        if (property == nullptr) {
            debug::Logger::Warning("PropertyResourceSerialized",
                                   "cant deserialize property in PropertyResourceSerialized");
            continue;
        }
        properties.AddProperty(std::move(property));
    }
    return std::make_shared<PropertyResource>(ResourceId.Convert(), std::move(properties));
}

}  // namespace kel::resource::engine
