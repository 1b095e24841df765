#pragma once
// Stat<T>: a signalizing property that can carry sub-stats.
//
// The stat's own value is the stored one (RawValue). Sets compare with the own value,
// never with a combined one. A plain Stat<T> reads its own value; the combining kinds
// (StatInt, StatIntMax, StatIntMin, StatString, StatKey) override Value() and combine
// the own value with their sub-stats' values, read afresh on every call.
//
// The sub-stat table is made by the first successful AddSubStat and kept from then on,
// also when it becomes empty again. It is keyed by object identity and enumerates in
// insertion order, except that an entry added after removals takes the place of the
// most recently removed entry. Each entry keeps the slot the parent connected to the
// sub-stat's change signal: a change below re-emits as a change of the parent, nested
// inside the sub-stat's emission. A stat refuses itself and its ancestors as sub-stats,
// so a stat tree never has a cycle.

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyTypeError.h"
#include "core/basic/PropertyValue.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/stats/IStat.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

namespace detail {
// The warnings of AddSubStat and RemoveSubStat, tagged with the parent's type key.
void WarnSubStatExists(const structure::Key& a_parentType, const IStat& a_subStat);
void WarnSubStatIsAncestor(const structure::Key& a_parentType, const IStat& a_subStat);
void WarnSubStatMissing(const structure::Key& a_parentType, const IStat* a_subStat);
// True when a_target is a_root or lies anywhere in a_root's sub-stat tree.
bool TreeContains(const IStat& a_root, const IStat* a_target);
}  // namespace detail

template <class T>
class Stat : public basic::SignalizingProperty<T>, public virtual IStat {
public:
    // A stat without sub-stat table; the owner is Sender of its change arguments.
    Stat(structure::Key a_id, T a_value, basic::ISignalPublisher* a_owner = nullptr)
        : basic::SignalizingProperty<T>(std::move(a_id), std::move(a_value), a_owner) {}

    // Disconnects the stat from its sub-stats' change signals.
    ~Stat() override {
        if (m_subStats == nullptr) {
            return;
        }
        for (const Entry& entry : m_subStats->entries) {
            if (entry.stat != nullptr) {
                entry.stat->Disconnect(nullptr, structure::Key(), entry.slot);
            }
        }
    }

    // The class-wide type key "Stat".
    static const structure::Key& k_Stat() { return structure::StaticKey<"Stat">(); }

    // A new description with the class-wide type key and no object name.
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_Stat()); }

    // False when the value equals the own value; otherwise stores a value of exactly
    // type T and emits (true), or refuses anything else (false).
    bool TrySetValue(const Box& a_value) override {
        if (const T* value = a_value.As<T>()) {
            if (basic::detail::ValueEquals(this->m_value, *value)) {
                return false;
            }
        }
        if (!this->rawTrySetValue(a_value)) {
            return false;
        }
        this->emitChangedSignal();
        return true;
    }
    // Stores the value as the own value and emits, unless it equals the own value.
    void SetValue(const T& a_value) override {
        if (basic::detail::ValueEquals(this->m_value, a_value)) {
            return;
        }
        this->rawSetValue(a_value);
        this->emitChangedSignal();
    }

    // The key the stat is stored under.
    [[nodiscard]] const structure::Key& Id() const override { return basic::Property<T>::Id(); }
    // The value type T.
    [[nodiscard]] RuntimeType GetValueType() const override {
        return basic::Property<T>::GetValueType();
    }
    // The value as read (through Value()), boxed.
    [[nodiscard]] Box ValueObject() const override { return basic::Property<T>::ValueObject(); }
    // The stat as property, sharing its ownership (not owning a stat that is not shared).
    [[nodiscard]] basic::IPropertyPtr AsProperty() override {
        if (basic::IPropertyPtr self = this->weak_from_this().lock()) {
            return self;
        }
        // Not held by a shared reference: a view that does not own the stat.
        return basic::IPropertyPtr(std::shared_ptr<void>(), static_cast<basic::IProperty*>(this));
    }

    // The sub-stats in table order; empty when none is held.
    [[nodiscard]] std::vector<IStatPtr> SubStats() const override {
        std::vector<IStatPtr> subStats;
        if (m_subStats != nullptr) {
            subStats.reserve(m_subStats->count);
            for (const Entry& entry : m_subStats->entries) {
                if (entry.stat != nullptr) {
                    subStats.push_back(entry.stat);
                }
            }
        }
        return subStats;
    }
    // Names the Sender of later change arguments.
    void Owned(basic::ISignalPublisher* a_owner) override { this->m_owner = a_owner; }
    // The Sender of change arguments, or none.
    [[nodiscard]] basic::ISignalPublisher* Owner() const override { return this->m_owner; }
    // True when at least one sub-stat is held.
    [[nodiscard]] bool HasSubStats() const override {
        return m_subStats != nullptr && m_subStats->count > 0;
    }

    // Adds and connects the sub-stat, then emits; true for none. False, with a warning,
    // for a sub-stat held already, or for this stat or one of its ancestors.
    bool AddSubStat(const IStatPtr& a_stat) override {
        if (a_stat == nullptr) {
            return true;
        }
        if (detail::TreeContains(*a_stat, this)) {
            detail::WarnSubStatIsAncestor(Type().Type(), *a_stat);
            return false;
        }
        if (m_subStats == nullptr) {
            m_subStats = std::make_unique<Table>();
        }
        if (find(a_stat.get()) != nullptr) {
            detail::WarnSubStatExists(Type().Type(), *a_stat);
            return false;
        }
        Entry entry{a_stat, dynamic_cast<const basic::Property<T>*>(a_stat.get()),
                    basic::SlotDelegate::Member<&Stat::subStatChangedSlot>(this)};
        a_stat->Connect(nullptr, structure::Key(), entry.slot);
        if (m_subStats->freed.empty()) {
            m_subStats->entries.push_back(std::move(entry));
        } else {
            m_subStats->entries[m_subStats->freed.back()] = std::move(entry);
            m_subStats->freed.pop_back();
        }
        ++m_subStats->count;
        this->emitChangedSignal();
        return true;
    }

    // Disconnects and removes the sub-stat, then emits; false, with a warning, when it
    // is not held.
    bool RemoveSubStat(const IStatPtr& a_stat) override {
        Entry* entry = m_subStats != nullptr ? find(a_stat.get()) : nullptr;
        if (entry == nullptr) {
            detail::WarnSubStatMissing(Type().Type(), a_stat.get());
            return false;
        }
        const IStatPtr removed = std::move(entry->stat);
        removed->Disconnect(nullptr, structure::Key(), entry->slot);
        *entry = Entry{};
        m_subStats->freed.push_back(static_cast<std::size_t>(entry - m_subStats->entries.data()));
        --m_subStats->count;
        this->emitChangedSignal();
        return true;
    }

    // Disconnects and removes every sub-stat in table order, keeps the (empty) table and
    // emits; nothing for a stat that never had a table.
    void RemoveAllSubStats() override {
        if (m_subStats == nullptr) {
            return;
        }
        std::vector<Entry> entries = std::move(m_subStats->entries);
        *m_subStats = Table{};
        for (const Entry& entry : entries) {
            if (entry.stat != nullptr) {
                entry.stat->Disconnect(nullptr, structure::Key(), entry.slot);
            }
        }
        this->emitChangedSignal();
    }

    // The own value.
    [[nodiscard]] const T& RawValue() const noexcept { return this->m_value; }

    // A weak handle that expires when the stat goes away; the slots it connects to its
    // sub-stats watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

protected:
    // Emits the stat's change (a change below); the sub-stat's argument is not passed on.
    void subStatChangedSlot(const basic::BasicSignalParameterPtr&) { this->emitChangedSignal(); }

    // True once a sub-stat was ever added.
    [[nodiscard]] bool hasSubStatTable() const noexcept { return m_subStats != nullptr; }

    // Calls a_function with each sub-stat's value (read through its own Value()), in
    // table order. A sub-stat of another value type throws PropertyTypeError.
    template <class F>
    void forEachSubStatValue(F&& a_function) const {
        if (m_subStats == nullptr) {
            return;
        }
        for (const Entry& entry : m_subStats->entries) {
            if (entry.stat == nullptr) {
                continue;
            }
            if (entry.typed == nullptr) {
                throw basic::PropertyTypeError(
                    Format("Stat {0} of type {1} cannot combine sub stat {2} of type {3}", Id(),
                           TypeFullName<T>(), entry.stat->Id(), entry.stat->GetValueType()));
            }
            a_function(entry.typed->Value());
        }
    }

private:
    struct Entry {
        IStatPtr stat;                              // none for a free place
        const basic::Property<T>* typed = nullptr;  // the same stat, when its value type is T
        basic::SlotDelegate slot;                   // connected to the stat's change signal
    };
    struct Table {
        std::vector<Entry> entries;
        std::vector<std::size_t> freed;  // free places, the most recently freed last
        std::size_t count = 0;
    };

    Entry* find(const IStat* a_stat) {
        if (a_stat == nullptr) {
            return nullptr;
        }
        for (Entry& entry : m_subStats->entries) {
            if (entry.stat.get() == a_stat) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::unique_ptr<Table> m_subStats;
    basic::LivenessToken m_liveness;
};

template <class T>
using StatPtr = std::shared_ptr<Stat<T>>;

}  // namespace kel::stats
