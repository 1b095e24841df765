/*
 * Keeps properties in one ordered table keyed by their Id and turns a failed lookup, addition or
 * removal into a null or false result, with a logged warning except for a null property. Both
 * constructors fill the table through AddProperty, so null entries are dropped silently and the
 * first of two properties with the same Id stays. TrySetProperty looks up through Property, so a
 * missing key warns there too, while HasProperty checks without logging.
 */
#include "core/basic/PropertyCollection.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::basic {

using debug::Logger;
using structure::Key;

PropertyCollection::PropertyCollection(const std::vector<IPropertyPtr>& a_properties) {
    for (const IPropertyPtr& property : a_properties) {
        AddProperty(property);
    }
}

PropertyCollection::PropertyCollection(std::initializer_list<IPropertyPtr> a_properties) {
    for (const IPropertyPtr& property : a_properties) {
        AddProperty(property);
    }
}

bool PropertyCollection::HasProperty(const Key& a_key) const {
    return m_properties.Contains(a_key);
}

IPropertyPtr PropertyCollection::Property(const Key& a_key) const {
    if (const IPropertyPtr* found = m_properties.FindShared(a_key)) {
        return *found;
    }
    // Type() is virtual, so a derived class that gives an object name appears under it in the
    // warning.
    const Key name = Type().ObjectName();
    Logger::Warning(name,
                    Format("cant find property {0} from {1}; Property not found", a_key, name));
    return nullptr;
}

bool PropertyCollection::TrySetProperty(const Key& a_key, const Box& a_value) {
    const IPropertyPtr property = Property(a_key);
    return property != nullptr && property->TrySetValue(a_value);
}

bool PropertyCollection::AddProperty(IPropertyPtr a_property) {
    if (a_property == nullptr) {
        return false;
    }
    // Taken before the move below, because the warning still needs the Id once a_property has been
    // handed over.
    const Key id = a_property->Id();
    if (!m_properties.Add(id, std::move(a_property))) {
        const Key name = Type().ObjectName();
        Logger::Warning(name,
                        Format("cant add property {0} to {1}; Property already present", id, name));
        return false;
    }
    return true;
}

bool PropertyCollection::RemoveProperty(const Key& a_key) {
    if (m_properties.Remove(a_key) == nullptr) {
        const Key name = Type().ObjectName();
        Logger::Warning(
            name, Format("cant remove property {0} from {1}; Property not found", a_key, name));
        return false;
    }
    return true;
}

MetaType PropertyCollection::Type() const {
    return MetaType(k_PropertyCollection());
}

}  // namespace kel::basic
