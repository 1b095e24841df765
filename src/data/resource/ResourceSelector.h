#pragma once
// ResourceSelector: what a loader is asked to load: per resource family (a database
// table key), the keys to load, and what to do with what is loaded and not selected.
// The concrete selectors and the loader that reads them belong to the game's content.

#include <utility>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::resource {

class ResourceSelector {
public:
    enum class UnloadMode : int { None = 0, Now = 1, Delayed = 2 };
    // The keys to load per family, in the order the families were given.
    using FamilyKeys = std::vector<std::pair<structure::Key, std::vector<structure::Key>>>;

    virtual ~ResourceSelector() = default;

    [[nodiscard]] const FamilyKeys& ResourcesKeys() const noexcept { return m_resourcesKeys; }
    [[nodiscard]] UnloadMode Unload() const noexcept { return m_unload; }

    // The keys selected of one family; none when the family is not selected (the first
    // entry wins when a family was given twice).
    [[nodiscard]] const std::vector<structure::Key>* KeysOf(const structure::Key& a_family) const {
        for (const auto& [family, keys] : m_resourcesKeys) {
            if (family == a_family) {
                return &keys;
            }
        }
        return nullptr;
    }

protected:
    ResourceSelector(FamilyKeys a_resourcesKeys, UnloadMode a_unload)
        : m_resourcesKeys(std::move(a_resourcesKeys)), m_unload(a_unload) {}

private:
    FamilyKeys m_resourcesKeys;
    UnloadMode m_unload;
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceSelector, "KEL.Lib.Resource.ResourceSelector")
