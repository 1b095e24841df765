#pragma once
// Small helpers for the stat and component tests: a recorder of signal arguments and an
// exact lookup in the engine log.

#include <memory>
#include <string>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace stattest {

// Records every argument its slot receives. Declare it before the publishers it listens
// to, so that it outlives them.
struct Recorder {
    std::vector<kel::basic::BasicSignalParameterPtr> arguments;

    [[nodiscard]] kel::basic::SlotDelegate Slot() {
        return kel::basic::SlotDelegate(
            [this](const kel::basic::BasicSignalParameterPtr& a_argument) {
                arguments.push_back(a_argument);
            });
    }
    // Connects the slot to a publisher that takes any connection (a stat or a signal).
    void Listen(kel::basic::ISignalPublisher& a_publisher) {
        a_publisher.Connect(nullptr, kel::structure::Key(), Slot());
    }
    [[nodiscard]] std::size_t Count() const { return arguments.size(); }
    // The value carried by the i-th argument, a change argument of a T property.
    template <class T>
    [[nodiscard]] T ValueAt(std::size_t a_index) const {
        const auto* change = dynamic_cast<const kel::basic::PropertyChangedSignalParam<T>*>(
            arguments.at(a_index).get());
        return change != nullptr ? change->Value() : T();
    }
};

// True when an entry of the engine log is exactly the text.
inline bool LogHasExactly(const std::string& a_text) {
    for (const testsupport::LogEntry& entry : testsupport::EngineLog()) {
        if (entry.text == a_text) {
            return true;
        }
    }
    return false;
}

}  // namespace stattest
