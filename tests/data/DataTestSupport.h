#pragma once
// Helpers for the data tests: the lines of the log file by level, tag and message, and a
// recorder of signal arguments.

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/KObject.h"
#include "core/basic/PropertyCollection.h"
#include "core/basic/PropertyObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace datatest {

// The number of log-file lines "[<level>] [<time>] <tag> : <message>".
inline std::size_t LogLines(const std::string& a_level, const std::string& a_tag,
                            const std::string& a_message) {
    kel::debug::Logger::Flush();
    std::istringstream lines(testsupport::ReadFile(kel::debug::Logger::LogFilePath()));
    const std::string head = "[" + a_level + "] [";
    const std::string tail = "] " + a_tag + " : " + a_message;
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(head) && line.ends_with(tail)) {
            ++count;
        }
    }
    return count;
}

// The number of log-file lines of any level that contain the text.
inline std::size_t LogLinesContaining(const std::string& a_text) {
    kel::debug::Logger::Flush();
    std::istringstream lines(testsupport::ReadFile(kel::debug::Logger::LogFilePath()));
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(a_text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// Counts the arguments its slot receives, connected as a subscriber of its own. Declare
// it before the publishers it listens to.
class Counter {
public:
    Counter()
        : m_subscriber(kel::basic::KObject::Make<kel::basic::PropertyObject>(
              kel::basic::PropertyCollection())) {}

    // Connects the slot to the publisher's signal under the key; false when refused.
    bool Listen(kel::basic::ISignalPublisher& a_publisher, const kel::structure::Key& a_signal) {
        return a_publisher.Connect(
            m_subscriber.get(), a_signal,
            kel::basic::SlotDelegate(
                [this](const kel::basic::BasicSignalParameterPtr&) { ++m_count; }));
    }
    [[nodiscard]] std::size_t Count() const noexcept { return m_count; }

private:
    std::size_t m_count = 0;
    std::shared_ptr<kel::basic::PropertyObject> m_subscriber;
};

}  // namespace datatest
