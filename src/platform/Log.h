#pragma once
// The engine's log facility and its replaceable log handler.
//
// Everything the engine itself reports (and every message that the system passes
// on) goes to the current handler. A handler is installed with SetLogHandler,
// which returns the handler it replaced so that the new one can chain to it.

#include <exception>
#include <string>
#include <string_view>

namespace platform {

enum class LogType { Error, Assert, Warning, Log, Exception };

// Text of a log type as the engine prints it ("Error", "Assert", "Warning", "Log", "Exception").
std::string_view ToText(LogType a_type);

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    // A formatted message; `a_context` is the engine object it concerns, or null.
    virtual void LogFormat(LogType a_type, const void* a_context, std::string_view a_text) = 0;
    // An exception that escaped a callback.
    virtual void LogException(const std::exception_ptr& a_exception, const void* a_context) = 0;
};

// The handler that currently receives the engine's messages (never null).
ILogHandler& CurrentLogHandler();

// Installs a handler (null restores the built-in console handler); returns the previous one.
ILogHandler* SetLogHandler(ILogHandler* a_handler);

// The built-in handler: writes "<type>: <text>" lines to standard error.
ILogHandler& ConsoleLogHandler();

// The engine's own log calls.
void Log(std::string_view a_text);
void LogWarning(std::string_view a_text);
void LogError(std::string_view a_text);
void LogMessage(LogType a_type, std::string_view a_text);
void LogException(const std::exception_ptr& a_exception, const void* a_context = nullptr);

// The message of an exception: what() of a std::exception, else a fixed text.
std::string ExceptionMessage(const std::exception_ptr& a_exception);

}  // namespace platform
