#pragma once
// What the readers' tests read off resources: keys as their full paths, a collection's
// property ids in order, resources as "Category.Id" (with their properties as "id=value", key
// arrays as "[a,b]") and the resource of a category among a reader's resources.

#include <optional>
#include <string>
#include <vector>

#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"

namespace contenttest {

inline std::vector<std::string> Paths(const std::vector<kel::structure::Key>& a_keys) {
    std::vector<std::string> paths;
    for (const kel::structure::Key& key : a_keys) {
        paths.push_back(key.FullPath());
    }
    return paths;
}

inline std::vector<std::string> PropertyIds(const kel::basic::PropertyCollection& a_properties) {
    std::vector<std::string> ids;
    for (const auto& property : a_properties) {
        ids.push_back(property->Id().FullPath());
    }
    return ids;
}

inline std::vector<std::string> Describe(
    const std::vector<kel::resource::PropertyResourcePtr>& a_resources,
    bool a_withProperties = false) {
    std::vector<std::string> lines;
    for (const kel::resource::PropertyResourcePtr& resource : a_resources) {
        std::string line = resource->ResourceId()->ToString();
        if (a_withProperties) {
            for (const auto& property : resource->Properties()) {
                line += " " + property->Id().FullPath() + "=";
                if (const auto keys =
                        kel::basic::TypedProperty<std::vector<kel::structure::Key>>(property)) {
                    std::string joined;
                    for (const kel::structure::Key& key : keys->Value()) {
                        joined += (joined.empty() ? "" : ",") + key.FullPath();
                    }
                    line += "[" + joined + "]";
                } else {
                    line += property->ValueObject().ToString();
                }
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The resource of the category among the resources; none when there is none.
inline kel::resource::PropertyResourcePtr Of(
    const std::optional<std::vector<kel::resource::PropertyResourcePtr>>& a_resources,
    const char* a_category) {
    if (!a_resources) {
        return nullptr;
    }
    for (const kel::resource::PropertyResourcePtr& resource : *a_resources) {
        if (resource->ResourceId()->Category() == kel::structure::Key(a_category)) {
            return resource;
        }
    }
    return nullptr;
}

}  // namespace contenttest
