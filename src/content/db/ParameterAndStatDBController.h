#pragma once
// ParameterAndStatDBController: the common part of the readers of two kinds, "Parameter" and
// "Stat" (missions, research). Each Read of one of them runs the derived reader's step again
// and replaces that kind's resources, so a second read never doubles them; any other kind
// answers false. A database that cannot be read (a missing table, SQLite's error) is logged
// under the reader's tag and the read answers false, keeping what was held.

#include <optional>
#include <string>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class ParameterAndStatDBController : public kel::db::resource::IResourceLinksDBController {
public:
    using ResourceList = std::vector<kel::resource::PropertyResourcePtr>;

    // True when the kind (or a step the derived reader records) was read.
    [[nodiscard]] bool IsRead(const kel::structure::Key& a_resourceId) const final;
    // Reads "Parameter" or "Stat"; false for any other kind and when the database could not
    // be read.
    bool Read(const kel::structure::Key& a_resourceId) final;
    // The "Parameter" or "Stat" resources; none for any other kind.
    [[nodiscard]] std::optional<ResourceList> Resources(
        const kel::structure::Key& a_resourceId) const final;

protected:
    explicit ParameterAndStatDBController(std::string a_tag) : m_tag(std::move(a_tag)) {}

    // Runs before either kind is read (nothing by default).
    virtual void beforeRead() {}
    // The resources of each kind, read afresh.
    [[nodiscard]] virtual ResourceList readParameters() = 0;
    [[nodiscard]] virtual ResourceList readStats() = 0;
    // Records a step or kind as read.
    void recordRead(const kel::structure::Key& a_resourceId);

private:
    std::string m_tag;
    std::vector<kel::structure::Key> m_readTables;
    ResourceList m_parameterResources;
    ResourceList m_statResources;
};

}  // namespace vandrel::db
