#pragma once
// GenericResourceLinksDBController: the reader of one family of entities of the content
// database (units, equipment, parts or heroes; the ability modules through a derived reader).
// It turns the family's rows into PropertyResources of three kinds, each resource's id the
// kind and its category the entity's key (stored name and hash):
//   "Stat"       one property per stat row: Property<int> for an INTEGER value, Property<Key>
//                (the key named by the text) for a TEXT value; a stat whose StatKey has no
//                "StatKeyNamespace" row, a value of another type (REAL, BLOB, NULL) or an
//                integer outside the 32-bit range is not read (the last with an error)
//   "Tag"        one Property<Key> per tag row, named by the tag's name
//   "Parameter"  Property<Key> under the family's type property (the key named by the type's
//                name) and Property<Key[]> "Slot.Resource" (the keys named by the entity's slot
//                names, in row order); an entity without "Slot" rows gets no parameters
// A row without its owner key, property key or value is skipped; a second stat of the same key
// keeps the first (the property bag warns).
//
// Each kind is read once; a later Read of it re-reads only the family's keys (Categories). The
// four statements are registered at construction; one the database refuses (its id is held
// already) is logged ("ResourceLinksDBController query for table {0} can not be added ") and its
// kind is never read. A database that cannot be read (a missing table, SQLite's error) is
// logged and the read answers false. Messages are tagged "ResourceLinksDBController".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/db/KeptQueries.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/resource/IResourceLinksDBController.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/PropertyResource.h"

namespace vandrel::db {

class GenericResourceLinksDBController : public kel::db::resource::IResourceLinksDBController {
public:
    // The family: its entity table (E), key table (K), type key table (T), the property its
    // type is kept under and its stat table (S). Registers the category, parameter, stat and
    // tag statements.
    GenericResourceLinksDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
                                     kel::structure::Key a_categoryTable,
                                     kel::structure::Key a_categoryKeyTable,
                                     kel::structure::Key a_categoryTypeTable,
                                     kel::structure::Key a_categoryType,
                                     kel::structure::Key a_statTable);

    // True when the kind was read.
    [[nodiscard]] bool IsRead(const kel::structure::Key& a_resourceId) const override;
    // Reads the family's keys, then the kind unless it was read: true when it was read before
    // or holds at least one resource now; true, recording nothing, for a kind other than
    // "Stat", "Tag" and "Parameter"; false when the kind cannot be read.
    bool Read(const kel::structure::Key& a_resourceId) override;
    // The resources of "Stat", "Tag" or "Parameter", in the order their entities were first
    // met; none for any other kind.
    [[nodiscard]] std::optional<std::vector<kel::resource::PropertyResourcePtr>> Resources(
        const kel::structure::Key& a_resourceId) const override;

    // The family's keys as last read (the rows of K).
    [[nodiscard]] const std::vector<kel::structure::Key>& Categories() const noexcept {
        return m_categories;
    }
    [[nodiscard]] std::vector<kel::resource::PropertyResourcePtr> StatResources() const {
        return values(m_statResources);
    }
    [[nodiscard]] std::vector<kel::resource::PropertyResourcePtr> TagResources() const {
        return values(m_tagResources);
    }
    [[nodiscard]] std::vector<kel::resource::PropertyResourcePtr> ParameterResources() const {
        return values(m_parameterResources);
    }

protected:
    // An entity's resources of one kind, by entity key in first-met order.
    using ResourceMap = kel::db::generic::OrderedKeyMap<kel::resource::PropertyResourcePtr>;
    // The parameter statement: with the entity's slots (units, equipment, parts) or its type
    // only (heroes, which need no slot rows).
    enum class ParameterStatement { WithSlots, TypeOnly };

    GenericResourceLinksDBController(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
                                     kel::structure::Key a_categoryTable,
                                     kel::structure::Key a_categoryKeyTable,
                                     kel::structure::Key a_categoryTypeTable,
                                     kel::structure::Key a_categoryType,
                                     kel::structure::Key a_statTable,
                                     ParameterStatement a_parameterStatement);

    // Reads the "Stat" or "Tag" rows into the map.
    virtual void readProperties(const kel::structure::Key& a_kind, ResourceMap& a_map);
    // Reads the "Parameter" rows into the map.
    virtual void readParameters(ResourceMap& a_map);

    // The owner's resource of the kind: the previous row's when it is the owner's, else the
    // map's, else a new empty one added to the map. The previous is updated.
    static kel::resource::PropertyResourcePtr resourceOf(
        ResourceMap& a_map, const kel::structure::Key& a_kind, const kel::structure::Key& a_owner,
        kel::resource::PropertyResourcePtr& a_previous);
    // The stat property of a row's value: an INTEGER as Property<int>, a TEXT as Property<Key>
    // named by it; none for another type or an integer outside the 32-bit range (logged).
    [[nodiscard]] static kel::basic::IPropertyPtr valueProperty(
        const kel::structure::Key& a_statKey, const kel::structure::Key& a_owner,
        const kel::structure::Key& a_valueColumn, const kel::db::PropertyList& a_row);

    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
    // The registered statements.
    detail::KeptQueries m_queries;
    kel::structure::Key m_categoryTable;
    kel::structure::Key m_categoryKeyTable;
    kel::structure::Key m_categoryTypeTable;
    kel::structure::Key m_categoryType;
    kel::structure::Key m_statTable;
    // The statement ids of the kinds.
    kel::structure::Key m_categoryQuery;
    kel::structure::Key m_parameterQuery;
    kel::structure::Key m_statQuery;
    kel::structure::Key m_tagQuery;

private:
    [[nodiscard]] static std::vector<kel::resource::PropertyResourcePtr> values(
        const ResourceMap& a_map);
    // Reads the kind (the body of Read inside its Open/Close and guard).
    [[nodiscard]] bool readKind(const kel::structure::Key& a_kind);
    void readCategories();

    std::vector<kel::structure::Key> m_readTables;
    std::vector<kel::structure::Key> m_categories;
    ResourceMap m_statResources;
    ResourceMap m_tagResources;
    ResourceMap m_parameterResources;
};

}  // namespace vandrel::db

KEL_TYPE_NAME(vandrel::db::GenericResourceLinksDBController,
              "KEL.Game.Vandrel.DB.GenericResourceLinksDBController")
