#pragma once
// ResourceManagerKBehavior<RT, RTS>: the engine-side view of a resource manager of RT that
// holds editor records of kind RTS (the values an editor set: templates, pictures, font
// settings, property sets of fixtures). When a manager is bound, every record is
// converted, in list order, and the results fill the manager with one InitResources, so
// the manager lists them in record order. Conversions make new resources at every
// binding: two managers bound one after the other hold different objects.
//
// The record list may be absent (nothing set in the editor); an absent or empty list is
// warned about at binding and leaves the manager empty. A record that is none is warned
// about and skipped. A bound component that is no manager of RT is refused with an error
// after the base steps, and the view is unbound again.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/IKELType.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceManager.h"

namespace kel::resource::engine {

namespace detail {
// Logs that the manager got nothing because the view holds no records.
void LogNoRecords(const structure::Key& a_managerId);
// Logs that the record at the index is none and was skipped.
void LogEmptyRecord(const structure::Key& a_managerId, std::size_t a_index);
// Logs that the view refused a component that is no manager of the resource type.
void LogNoManager(const basic::IKELType& a_view, const basic::IKELType& a_component,
                  const std::string& a_resourceType);
}  // namespace detail

template <class RT, class RTS>
class ResourceManagerKBehavior : public mvc::engine::KComponentKBehavior {
public:
    using Manager = resource::ResourceManager<RT>;
    using ManagerPtr = std::shared_ptr<Manager>;
    using RecordPtr = std::shared_ptr<RTS>;
    using Records = std::vector<RecordPtr>;

    // A view without records (the list is absent), or with the records set in the editor.
    ResourceManagerKBehavior() = default;
    explicit ResourceManagerKBehavior(Records a_records)
        : m_serializedResources(std::move(a_records)) {}

    // The bound manager, cached on first use; none while unbound or when the bound
    // component is no manager of RT.
    [[nodiscard]] const ManagerPtr& ResourceManager() const {
        if (m_manager == nullptr) {
            m_manager = std::dynamic_pointer_cast<Manager>(KComponent());
        }
        return m_manager;
    }
    // The record list; none when it is absent.
    [[nodiscard]] const std::optional<Records>& Resources() const noexcept {
        return m_serializedResources;
    }
    // Appends the record, making the list when it is absent.
    void Add(RecordPtr a_record) {
        if (!m_serializedResources) {
            m_serializedResources.emplace();
        }
        m_serializedResources->push_back(std::move(a_record));
    }
    // Removes the first entry that is this very record; nothing when the list is absent or
    // does not hold it.
    void Remove(const RecordPtr& a_record) {
        if (!m_serializedResources) {
            return;
        }
        const auto found =
            std::find(m_serializedResources->begin(), m_serializedResources->end(), a_record);
        if (found != m_serializedResources->end()) {
            m_serializedResources->erase(found);
        }
    }

    // Forgets the manager, then the base tear-down.
    void RemoveComponent() override {
        m_manager = nullptr;
        KComponentKBehavior::RemoveComponent();
    }

protected:
    // Replaces the record list (none: the list is absent).
    void setResources(std::optional<Records> a_records) {
        m_serializedResources = std::move(a_records);
    }

    // The base steps, then fills the manager from the records (see above); false, with an
    // error, when the component is no manager of RT.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override {
        if (!KComponentKBehavior::initComponent(a_component)) {
            return false;
        }
        m_manager = std::dynamic_pointer_cast<Manager>(a_component);
        if (m_manager == nullptr) {
            detail::LogNoManager(*this, *a_component, TypeFullName<RT>());
            return false;
        }
        if (!m_serializedResources || m_serializedResources->empty()) {
            detail::LogNoRecords(m_manager->Id());
            return true;
        }
        std::vector<std::shared_ptr<RT>> resources;
        resources.reserve(m_serializedResources->size());
        for (std::size_t i = 0; i < m_serializedResources->size(); ++i) {
            const RecordPtr& record = (*m_serializedResources)[i];
            if (record == nullptr) {
                detail::LogEmptyRecord(m_manager->Id(), i);
                continue;
            }
            resources.push_back(record->Convert());
        }
        m_manager->InitResources(resources);
        return true;
    }

private:
    mutable ManagerPtr m_manager;
    std::optional<Records> m_serializedResources;
};

}  // namespace kel::resource::engine
