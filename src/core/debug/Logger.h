#pragma once
// The system's one log. Each message becomes one line
// "[<level>] [<dd.MM HH:mm:ss.fff UTC>] <tag> : <message>" in "/logger_output.txt"
// under the writable data folder, and is passed on to the engine's previous log
// handler. The logger installs itself as the engine's log handler on its first
// message, so messages the engine logs land in the same file as "[Engine] <text>".
// Logging never throws and never stops the caller.
//
// Lines reach the file in batches. A warning, an error, an assert and an engine warning,
// error or exception are written at once, with every line held before them; plain lines
// are held until the batch is full (16 KiB), a line comes a second or more after the first
// of them, Flush is called, or the process ends: at exit, in std::terminate and on a fatal
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS where no one else
// handles it) the held lines are written before the process goes on ending. After exit
// began, every line is written at once.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/Log.h"

namespace kel::debug {

// The tag of a log line: a text as given, or a key as its full path.
class LogTag {
public:
    LogTag(const char* a_text) : m_text(a_text != nullptr ? a_text : "") {}  // NOLINT
    LogTag(std::string_view a_text) : m_text(a_text) {}                      // NOLINT
    LogTag(const std::string& a_text) : m_text(a_text) {}                    // NOLINT
    LogTag(const structure::Key& a_key) : m_text(a_key.FullPath()) {}        // NOLINT
    [[nodiscard]] std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;  // valid for the duration of the call
};

class Logger final : public platform::ILogHandler {
public:
    static void Log(const LogTag& a_tag, std::string_view a_message);
    static void Warning(const LogTag& a_tag, std::string_view a_message);
    static void Error(const LogTag& a_tag, std::string_view a_message);
    // Records a failed expectation; a line like the others, it does not stop or throw.
    static void Assert(const LogTag& a_tag, std::string_view a_message);

    // The level keys: "Log", "Warning", "Error", "Assert".
    static const structure::Key& k_log() { return structure::StaticKey<"Log">(); }
    static const structure::Key& k_warning() { return structure::StaticKey<"Warning">(); }
    static const structure::Key& k_error() { return structure::StaticKey<"Error">(); }
    static const structure::Key& k_assert() { return structure::StaticKey<"Assert">(); }

    // The path of the log file ("/logger_output.txt" under the writable data folder).
    static std::string LogFilePath();
    // True once the logger has opened its file and every line so far reached it (held lines
    // are written first).
    [[nodiscard]] static bool IsWritingLogFile();
    // Writes every held line to the file now; nothing when the logger has not started.
    static void Flush();

    // Engine log handler: writes "[Engine] <text>", then passes on unchanged.
    void LogFormat(platform::LogType a_type, const void* a_context,
                   std::string_view a_text) override;
    void LogException(const std::exception_ptr& a_exception, const void* a_context) override;

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    Logger();
    ~Logger() override = default;

    static Logger& Instance();
    void Add(const structure::Key& a_level, std::string_view a_tag, std::string_view a_message);
    // Adds the line to the batch; a_now writes the batch at once.
    void WriteLine(std::string_view a_line, bool a_now);
    // Writes the held lines (m_lock held).
    void writeHeld();
    // Writes the bytes whole; false when the file refuses them.
    bool writeAll(const char* a_bytes, std::size_t a_size) noexcept;
    // Writes what is held without taking the lock: for a process that is going down.
    void writeHeldWhileEnding() noexcept;
    void installEndingHooks();
    static void OnExit();
    static void OnTerminate();
    static void OnFatalSignal(int a_signal);

    int m_file = -1;
    std::mutex m_lock;  // guards the batch and the file
    std::unique_ptr<char[]> m_held;
    std::atomic<std::size_t> m_heldSize{0};  // published after the bytes, for OnFatalSignal
    std::chrono::steady_clock::time_point m_firstHeld;
    bool m_writeThrough = false;  // set when exit begins
    bool m_writeFailed = false;
    platform::ILogHandler* m_defaultLogHandler = nullptr;
};

}  // namespace kel::debug
