#pragma once
// A source model for the filter and mapper tests that announces its changes with a kind
// chosen by the test, also the kinds a list model never sends ("Append", "Data", "Add").

#include <algorithm>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/ModelEntry.h"
#include "core/mvc/ModelSignalParameter.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"

namespace modeltest {

using kel::mvc::TableIdPtr;

class ScriptedModel : public kel::basic::KObject,
                      public virtual kel::mvc::IKELModel<TableIdPtr, int> {
public:
    using Entry = kel::mvc::WritableModelEntry<TableIdPtr, int>;

    ScriptedModel() : m_onChanged(this) {
        addSignal(kel::basic::Keys::Signal().ChangedSignal, m_onChanged);
    }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::Key("ScriptedModel"));
    }
    [[nodiscard]] const std::vector<int>& Values() const override { return m_values; }
    [[nodiscard]] const std::vector<EntryPtr>& Entrys() const override { return m_entries; }
    [[nodiscard]] EntryPtr Position(const TableIdPtr& a_id) const override {
        const auto found = find(a_id);
        return found != m_entries.end() ? *found : nullptr;
    }
    [[nodiscard]] int Value(const TableIdPtr& a_id) const override {
        const EntryPtr entry = Position(a_id);
        return entry != nullptr ? entry->Value() : 0;
    }

    // Adds an entry and announces it with the kind.
    void Add(const TableIdPtr& a_id, int a_value, const kel::structure::Key& a_kind) {
        auto entry = KObject::Make<Entry>(a_id, a_value);
        m_entries.push_back(entry);
        m_values.push_back(a_value);
        announce(entry, a_kind);
    }
    // Gives the entry a new value and announces "Assign".
    void Assign(const TableIdPtr& a_id, int a_value) {
        const auto found = find(a_id);
        std::static_pointer_cast<Entry>(*found)->Assign(a_value);
        m_values[static_cast<std::size_t>(found - m_entries.begin())] = a_value;
        announce(*found, kel::mvc::Keys::Model().Assign);
    }
    // Drops the entry and announces "Remove".
    void Remove(const TableIdPtr& a_id) {
        const auto found = find(a_id);
        const EntryPtr entry = *found;
        m_values.erase(m_values.begin() + (found - m_entries.begin()));
        m_entries.erase(found);
        announce(entry, kel::mvc::Keys::Model().Remove);
    }
    // Announces an entry with the kind without changing anything.
    void Announce(const TableIdPtr& a_id, const kel::structure::Key& a_kind) {
        announce(*find(a_id), a_kind);
    }
    // Emits an argument that is no model argument.
    void EmitPlain() { m_onChanged.Emit(); }

private:
    [[nodiscard]] std::vector<EntryPtr>::const_iterator find(const TableIdPtr& a_id) const {
        return std::find_if(m_entries.begin(), m_entries.end(), [&a_id](const EntryPtr& a_entry) {
            return a_entry->ModelId()->Equals(a_id.get());
        });
    }
    void announce(const EntryPtr& a_entry, const kel::structure::Key& a_kind) {
        m_onChanged.Emit(std::make_shared<const kel::mvc::ModelSignalParameter<TableIdPtr, int>>(
            a_entry, a_kind, this));
    }

    std::vector<int> m_values;
    std::vector<EntryPtr> m_entries;
    kel::basic::Signal m_onChanged;
};

}  // namespace modeltest
