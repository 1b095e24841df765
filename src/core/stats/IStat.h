#pragma once
// IStat: a stat seen without its value type: a signalizing property that can carry
// sub-stats. Every IStat is also an IProperty (the same object; AsProperty gives that
// view), a type, a signal publisher (its change signal) and disconnectable.
//
// Stats are shared objects (held by std::shared_ptr). A parent refers to its sub-stats;
// a sub-stat holds only a slot of the parent in its change signal, which is skipped once
// the parent is gone. A stat does not know its parents.

#include <memory>
#include <type_traits>
#include <vector>

#include "core/basic/Box.h"
#include "core/basic/IProperty.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/PropertyConversion.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::stats {

class IStat;
using IStatPtr = std::shared_ptr<IStat>;

class IStat : public virtual basic::ISignalPublisher {
public:
    // The key the stat is stored under.
    [[nodiscard]] virtual const structure::Key& Id() const = 0;
    // The stat's value type.
    [[nodiscard]] virtual RuntimeType GetValueType() const = 0;
    // The value as read (a combining stat's combined value), boxed.
    [[nodiscard]] virtual Box ValueObject() const = 0;
    // Stores a value of exactly the value type when it differs from the own value and
    // emits; false when equal or refused.
    virtual bool TrySetValue(const Box& a_value) = 0;
    // The same object as a property.
    [[nodiscard]] virtual basic::IPropertyPtr AsProperty() = 0;

    // The sub-stats in table order; empty when the stat has none.
    [[nodiscard]] virtual std::vector<IStatPtr> SubStats() const = 0;
    // Names the publisher that is Sender of later change arguments (none: no sender).
    virtual void Owned(basic::ISignalPublisher* a_owner) = 0;
    // The publisher named as Sender of change arguments, or none.
    [[nodiscard]] virtual basic::ISignalPublisher* Owner() const = 0;
    // True when at least one sub-stat is held.
    [[nodiscard]] virtual bool HasSubStats() const = 0;
    // Adds a sub-stat and emits the stat's change; true for none (nothing happens). False,
    // with a warning, when it is held already, or when it is this stat or one of its
    // ancestors (which would make the stat its own sub-stat).
    virtual bool AddSubStat(const IStatPtr& a_stat) = 0;
    // Removes a held sub-stat and emits the stat's change; false, with a warning, when
    // it is not held.
    virtual bool RemoveSubStat(const IStatPtr& a_stat) = 0;
    // Removes every sub-stat and emits the stat's change; nothing for a stat that never
    // had one.
    virtual void RemoveAllSubStats() = 0;
};

// The conversion table of IProperty::Convert<IStatPtr>(): PropertyConverter::ChangeType for
// the value types that stored parameters and stats come in (bool, int, long, float, double,
// colour, quaternion, 2D and 3D vector, text, key, key, text and byte arrays); a property of
// any other value type converts to none.
[[nodiscard]] const basic::PropertyConversion& PropertyConversionTo(std::type_identity<IStatPtr>);

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::IStat, "KEL.Lib.Stats.IStat")
