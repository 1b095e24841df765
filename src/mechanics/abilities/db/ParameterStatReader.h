#pragma once
// ParameterStatReader: what the readers of one kind of ability part share (the modules, the
// target filters): they answer the resource kinds "Parameter" and "Stat". Read reads the kind
// asked again and appends its resources, through the derived reader's readParameters or
// readStats, after its prepareRead; a read that raises is logged ("{tag} cannot read {kind}:
// {what}", GuardedRead) and answers false, keeping what was read. Any other kind is refused.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/structure/Key.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/resource/PropertyResource.h"

namespace kel::game::capability::db {

class ParameterStatReader : public kel::db::resource::IResourceLinksDBController {
public:
    // True when the kind was read.
    [[nodiscard]] bool IsRead(const structure::Key& a_resourceId) const override;
    // Reads "Parameter" or "Stat" and appends their resources; false for any other kind and
    // when the database could not be read (logged).
    bool Read(const structure::Key& a_resourceId) override;
    // The "Parameter" or "Stat" resources; none for any other kind.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const structure::Key& a_resourceId) const override;

protected:
    // The tag of the reader's log lines.
    explicit ParameterStatReader(std::string a_tag) : m_tag(std::move(a_tag)) {}

    // Runs before every read of either kind.
    virtual void prepareRead() {}
    virtual void readParameters() = 0;
    virtual void readStats() = 0;
    // Records that the kind was read.
    void markRead(const structure::Key& a_resourceId);
    [[nodiscard]] const std::string& tag() const noexcept { return m_tag; }

    // Appends the "Parameter" resource of the id: one key property per (key, value).
    void addParameter(const structure::Key& a_id,
                      std::initializer_list<std::pair<structure::Key, structure::Key>> a_keys);

    std::vector<kel::resource::PropertyResourcePtr> m_parameterResources;
    std::vector<kel::resource::PropertyResourcePtr> m_statResources;

private:
    std::string m_tag;
    std::vector<structure::Key> m_readTables;
};

}  // namespace kel::game::capability::db
