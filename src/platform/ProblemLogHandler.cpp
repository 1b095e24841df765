/*
 * Filters by type alone: plain log messages stop here, and the rest goes unchanged to the wrapped
 * handler, which must outlive this one.
 */
#include "platform/ProblemLogHandler.h"

namespace platform {

void ProblemLogHandler::LogFormat(LogType a_type, const void* a_context, std::string_view a_text) {
    if (a_type != LogType::Log) {
        m_next.LogFormat(a_type, a_context, a_text);
    }
}

void ProblemLogHandler::LogException(const std::exception_ptr& a_exception, const void* a_context) {
    m_next.LogException(a_exception, a_context);
}

}  // namespace platform
