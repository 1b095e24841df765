#pragma once
// ListModel<T>: a writable list model whose entries are addressed by TableId. It keeps
// its entries and their values in the order the entries were added, and announces each
// change on "ChangedSignal" after the change, with a ModelSignalParameter of the kind
// "Insert" (for Insert and for Append), "Assign" or "Remove". Refusals are logged with
// the model's type key as tag and change nothing. Make models with KObject::Make.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/debug/Logger.h"
#include "core/mvc/AbstractListModel.h"
#include "core/mvc/IKELWriteableModel.h"
#include "core/mvc/Keys.h"
#include "core/mvc/ModelEntry.h"
#include "core/mvc/ModelSignalParameter.h"
#include "core/mvc/ModelValue.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

template <class T>
class ListModel : public AbstractListModel<T>, public virtual IKELWriteableModel<TableIdPtr, T> {
public:
    using EntryPtr = ModelEntryPtr<TableIdPtr, T>;
    using WritableEntry = WritableModelEntry<TableIdPtr, T>;

    // An empty model.
    ListModel() = default;

    // The type key "EntryLinksListModel".
    static const structure::Key& k_ListModel() {
        return structure::StaticKey<"EntryLinksListModel">();
    }

    // A new description with the type key "EntryLinksListModel" and no object name.
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_ListModel()); }

    // The values in the order their entries were added (a live view).
    [[nodiscard]] const std::vector<T>& Values() const override { return m_values; }
    // The entries in the order they were added (a live view).
    [[nodiscard]] const std::vector<EntryPtr>& Entrys() const override { return m_entries; }
    // The number of entries held.
    [[nodiscard]] std::int32_t ColumnCount() const override {
        return static_cast<std::int32_t>(m_entries.size());
    }

    // The entry under the id; none, with an error, when none is held.
    [[nodiscard]] EntryPtr Position(const TableIdPtr& a_id) const override {
        if (const std::shared_ptr<WritableEntry>* entry = find(a_id)) {
            return *entry;
        }
        log(debug::Logger::Error, "cant find position for {0} wrong a_id or not found", a_id);
        return nullptr;
    }
    // The value under the id; T's default, with an error, when none is held.
    [[nodiscard]] T Value(const TableIdPtr& a_id) const override {
        if (const std::shared_ptr<WritableEntry>* entry = find(a_id)) {
            return (*entry)->Value();
        }
        log(debug::Logger::Error, "cant update {0} wrong a_id or not found", a_id);
        return T{};
    }

    // Replaces the value of the entry under the id (the entry emits its own change) and
    // emits "Assign"; false for a none value or an id not held (with an error), and
    // false, silently, when the entry holds this very value already.
    bool Assign(const TableIdPtr& a_id, T a_value) override {
        const std::shared_ptr<WritableEntry>* found =
            detail::IsNone(a_value) ? nullptr : find(a_id);
        if (found == nullptr) {
            log(debug::Logger::Error, "cant update {0} wrong a_id or not found", a_id);
            return false;
        }
        const std::shared_ptr<WritableEntry> entry = *found;
        if (!entry->Assign(a_value)) {
            return false;
        }
        m_values[indexOf(*entry)] = std::move(a_value);
        emitChanged(entry, Keys::Model().Assign);
        return true;
    }
    // Adds an entry under the id and emits "Insert"; false, with a warning, for a none
    // value, no id, or an id already held.
    bool Insert(const TableIdPtr& a_id, T a_value) override {
        if (detail::IsNone(a_value) || a_id == nullptr || find(a_id) != nullptr) {
            debug::Logger::Warning(k_ListModel(),
                                   Format("cant insert {0} wrong a_id or not found",
                                          a_id != nullptr ? a_id->ToString() : std::string()));
            return false;
        }
        store(a_id, std::move(a_value));
        return true;
    }
    // Adds an entry in row 0 of the column after the highest column held (column 0 in an
    // empty model), emits "Insert" and returns the new id. So an append after a removal
    // neither takes the place of a held entry nor lands before the entries held.
    TableIdPtr Append(T a_value) override {
        TableIdPtr id = MakeTableId(nextColumn());
        store(id, std::move(a_value));
        return id;
    }
    // Drops the entry under the id and its value and emits "Remove"; false, with a
    // warning, when no entry is held under the id.
    bool Remove(const TableIdPtr& a_id) override {
        const auto found = a_id != nullptr ? m_links.find(a_id) : m_links.end();
        if (found == m_links.end()) {
            debug::Logger::Warning(k_ListModel(),
                                   Format("cant remove {0} wrong a_id or not found",
                                          a_id != nullptr ? a_id->Id() : structure::Key()));
            return false;
        }
        const std::shared_ptr<WritableEntry> entry = found->second;
        const std::size_t index = indexOf(*entry);
        m_links.erase(found);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(index));
        emitChanged(entry, Keys::Model().Remove);
        return true;
    }

private:
    using Links = std::unordered_map<TableIdPtr, std::shared_ptr<WritableEntry>,
                                     basic::IncrementalIdHash, basic::IncrementalIdEqual>;

    const std::shared_ptr<WritableEntry>* find(const TableIdPtr& a_id) const {
        if (a_id == nullptr) {
            return nullptr;
        }
        const auto found = m_links.find(a_id);
        return found != m_links.end() ? &found->second : nullptr;
    }
    // The highest column held + 1. Only when the highest is the largest column there is,
    // the first column from the entry count on that row 0 does not hold.
    std::int32_t nextColumn() const {
        if (m_entries.empty()) {
            return 0;
        }
        std::int32_t highest = std::numeric_limits<std::int32_t>::min();
        for (const EntryPtr& entry : m_entries) {
            highest = std::max(highest, entry->ModelId()->Column());
        }
        if (highest < std::numeric_limits<std::int32_t>::max()) {
            return highest + 1;
        }
        std::int32_t column = ColumnCount();
        while (find(MakeTableId(column)) != nullptr) {
            ++column;
        }
        return column;
    }
    std::size_t indexOf(const WritableEntry& a_entry) const {
        const auto found =
            std::find_if(m_entries.begin(), m_entries.end(),
                         [&a_entry](const EntryPtr& a_held) { return a_held.get() == &a_entry; });
        return static_cast<std::size_t>(found - m_entries.begin());
    }
    void store(const TableIdPtr& a_id, T a_value) {
        auto entry = basic::KObject::Make<WritableEntry>(a_id, a_value);
        m_links.emplace(a_id, entry);
        m_entries.push_back(entry);
        m_values.push_back(std::move(a_value));
        emitChanged(entry, Keys::Model().Insert);
    }
    void emitChanged(const std::shared_ptr<WritableEntry>& a_entry, const structure::Key& a_kind) {
        if (this->m_onChanged.SlotCount() == 0) {
            return;
        }
        this->m_onChanged.Emit(std::make_shared<const ModelSignalParameter<TableIdPtr, T>>(
            a_entry, a_kind, static_cast<IKELModel<TableIdPtr, T>*>(this)));
    }
    static void log(void (*a_level)(const debug::LogTag&, std::string_view), const char* a_format,
                    const TableIdPtr& a_id) {
        a_level(k_ListModel(), Format(a_format, a_id != nullptr ? a_id->Id() : structure::Key()));
    }

    std::vector<T> m_values;
    std::vector<EntryPtr> m_entries;
    Links m_links;
};

template <class T>
using ListModelPtr = std::shared_ptr<ListModel<T>>;

}  // namespace kel::mvc
