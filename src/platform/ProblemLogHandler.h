#pragma once
// ProblemLogHandler: a log handler for programs whose standard streams are their output (the
// simulator, the benchmarks). It passes warnings, errors, assertions and exceptions on to the
// handler it was given and drops plain log lines; the system's log file keeps everything.

#include <exception>
#include <string_view>

#include "platform/Log.h"

namespace platform {

class ProblemLogHandler final : public ILogHandler {
public:
    explicit ProblemLogHandler(ILogHandler& a_next) : m_next(a_next) {}

    void LogFormat(LogType a_type, const void* a_context, std::string_view a_text) override;
    void LogException(const std::exception_ptr& a_exception, const void* a_context) override;

private:
    ILogHandler& m_next;
};

}  // namespace platform
