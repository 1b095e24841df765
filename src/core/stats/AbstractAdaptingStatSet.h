#pragma once
// AbstractAdaptingStatSet: a stat set that recomputes its stats (updateStats) whenever
// an object it listens to changes: a whole object through its "ChangedSignal"
// (ConnectToKObject; a component repeats all of its property changes there), or one
// signal or stat of a publisher (ConnectToPublisher). The set keeps its own record of
// these connections, apart from the subscriber record every KObject keeps.
//
// Publishers are passed as plain pointers, as everywhere in the object model. A
// publisher that goes away ends its connections, and the set then forgets its record
// (and the object in ConnectedKObjects), so a new object at the same address is a
// stranger to it.

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/IKELObject.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/SignalSubscribingBookkeeper.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::stats {

class AbstractAdaptingStatSet : public StatSet {
public:
    // The objects connected through ConnectToKObject, in connection order.
    [[nodiscard]] const std::vector<basic::IKELObject*>& ConnectedKObjects() const noexcept {
        return m_connectedKObjects;
    }

    // Runs updateStats after every "ChangedSignal" of the object; false when a connection
    // to the object is recorded already, or when the object or the record refuses.
    bool ConnectToKObject(basic::IKELObject* a_object);
    // Undoes ConnectToKObject; false when no connection under "ChangedSignal" is recorded
    // for the object, or when the record or the object refuses.
    bool DisconnectFromKObject(basic::IKELObject* a_object);
    // Runs updateStats after every emission of the publisher's signal under the key;
    // false when that connection is recorded already or the publisher refuses, else the
    // record's answer.
    bool ConnectToPublisher(basic::ISignalPublisher* a_publisher, const structure::Key& a_statId);
    // Undoes ConnectToPublisher; false when no such connection is recorded or the
    // publisher refuses, else the record's answer.
    bool DisconnectFromPublisher(basic::ISignalPublisher* a_publisher,
                                 const structure::Key& a_statId);

    // The publisher ended a connection (it may be going away): besides the base record,
    // forgets the set's own record of it and, for "ChangedSignal", the connected object.
    bool DisconnectedFrom(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const basic::SlotDelegate& a_slot) override;

protected:
    explicit AbstractAdaptingStatSet(structure::Key a_id);

    // Recomputes the set's stats; the argument is the change that caused the call.
    virtual void updateStats(const basic::BasicSignalParameterPtr& a_parameter) = 0;

private:
    void forgetConnectedKObject(const basic::ISignalPublisher* a_object);

    basic::SignalSubscribingBookkeeper m_statSetBookkeeper;
    std::vector<basic::IKELObject*> m_connectedKObjects;
};

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::AbstractAdaptingStatSet, "KEL.Lib.Stats.AbstractAdaptingStatSet")
