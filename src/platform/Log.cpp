/*
 * Routes messages and exceptions to one current handler, with standard error as the fallback. The
 * free log functions look the handler up on each call, so a newly installed one takes effect with
 * the next message. The slot is an atomic pointer that owns nothing: a handler must stay alive
 * while it is installed.
 */
#include "platform/Log.h"

#include <atomic>
#include <iostream>

namespace platform {
namespace {

class ConsoleHandler final : public ILogHandler {
public:
    void LogFormat(LogType a_type, const void*, std::string_view a_text) override {
        std::cerr << ToText(a_type) << ": " << a_text << '\n';
    }
    void LogException(const std::exception_ptr& a_exception, const void*) override {
        std::cerr << "Exception: " << ExceptionMessage(a_exception) << '\n';
    }
};

std::atomic<ILogHandler*>& HandlerSlot() {
    static std::atomic<ILogHandler*> s_handler{nullptr};
    return s_handler;
}

}  // namespace

std::string_view ToText(LogType a_type) {
    switch (a_type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, which then prints as a plain log line.
    return "Log";
}

ILogHandler& ConsoleLogHandler() {
    static ConsoleHandler* s_console = new ConsoleHandler();  // lives for the whole process
    return *s_console;
}

ILogHandler& CurrentLogHandler() {
    // Loaded once, so the pointer tested is the pointer used.
    ILogHandler* handler = HandlerSlot().load();
    return handler != nullptr ? *handler : ConsoleLogHandler();
}

ILogHandler* SetLogHandler(ILogHandler* a_handler) {
    // With an empty slot this is the console handler rather than null, so a new handler can chain
    // to it without a check.
    ILogHandler* previous = &CurrentLogHandler();
    HandlerSlot().store(a_handler);
    return previous;
}

void LogMessage(LogType a_type, std::string_view a_text) {
    CurrentLogHandler().LogFormat(a_type, nullptr, a_text);
}
void Log(std::string_view a_text) {
    LogMessage(LogType::Log, a_text);
}
void LogWarning(std::string_view a_text) {
    LogMessage(LogType::Warning, a_text);
}
void LogError(std::string_view a_text) {
    LogMessage(LogType::Error, a_text);
}

void LogException(const std::exception_ptr& a_exception, const void* a_context) {
    CurrentLogHandler().LogException(a_exception, a_context);
}

std::string ExceptionMessage(const std::exception_ptr& a_exception) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!a_exception) {
        return "Unknown exception";
    }
    try {
        // An exception_ptr gives no direct access to its object; throwing and catching it here is
        // how its type and text are read.
        std::rethrow_exception(a_exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace platform
