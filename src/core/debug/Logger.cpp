#include "core/debug/Logger.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/Paths.h"

namespace kel::debug {
namespace {

std::mutex& CreationLock() {
    static std::mutex* s_lock = new std::mutex();
    return *s_lock;
}

std::atomic<Logger*> s_instance{nullptr};

platform::LogType EngineTypeOf(const structure::Key& a_level) {
    if (a_level == Logger::k_warning()) {
        return platform::LogType::Warning;
    }
    if (a_level == Logger::k_error()) {
        return platform::LogType::Error;
    }
    if (a_level == Logger::k_assert()) {
        return platform::LogType::Assert;
    }
    return platform::LogType::Log;
}

// The current UTC time as "dd.MM HH:mm:ss.fff".
std::string UtcTimestamp() {
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d %02d:%02d:%02d.%03d", utc.tm_mday,
                  utc.tm_mon + 1, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return buffer;
}

}  // namespace

std::string Logger::LogFilePath() {
    return platform::PersistentDataPath().string() + "/logger_output.txt";
}

Logger::Logger() {
    m_defaultLogHandler = &platform::CurrentLogHandler();
    const std::string path = LogFilePath();
    // Truncated on open: a shorter run must not leave the previous run's tail behind.
    m_fileStream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (m_fileStream.is_open()) {
        platform::Log("Loggs are located in: " + path);
    } else {
        m_writeFailed = true;  // the messages reach the engine's log only
        platform::LogWarning("Loggs cannot be written to: " + path);
    }
    platform::SetLogHandler(this);
}

bool Logger::IsWritingLogFile() {
    const Logger* instance = s_instance.load(std::memory_order_acquire);
    return instance != nullptr && instance->m_fileStream.is_open() && !instance->m_writeFailed;
}

Logger& Logger::Instance() {
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        return *instance;
    }
    // The level keys are made outside the lock: making a key may itself log.
    (void)k_log();
    (void)k_warning();
    (void)k_error();
    (void)k_assert();
    std::lock_guard guard(CreationLock());
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        return *instance;
    }
    auto* created = new Logger();  // lives until the process ends, file open
    s_instance.store(created, std::memory_order_release);
    return *created;
}

void Logger::Log(const LogTag& a_tag, std::string_view a_message) {
    Instance().Add(k_log(), a_tag.Text(), a_message);
}
void Logger::Warning(const LogTag& a_tag, std::string_view a_message) {
    Instance().Add(k_warning(), a_tag.Text(), a_message);
}
void Logger::Error(const LogTag& a_tag, std::string_view a_message) {
    Instance().Add(k_error(), a_tag.Text(), a_message);
}
void Logger::Assert(const LogTag& a_tag, std::string_view a_message) {
    Instance().Add(k_assert(), a_tag.Text(), a_message);
}

void Logger::WriteLine(std::string_view a_line) {
    if (!m_fileStream.is_open()) {
        return;
    }
    m_fileStream << a_line << '\n';
    m_fileStream.flush();
    if (!m_fileStream) {
        m_writeFailed = true;
        m_fileStream.clear();  // a failed write must not silence later lines
    }
}

void Logger::Add(const structure::Key& a_level, std::string_view a_tag,
                 std::string_view a_message) {
    std::string line;
    line.reserve(a_tag.size() + a_message.size() + 40);
    line.append("[").append(a_level.FullPath()).append("] [").append(UtcTimestamp());
    line.append("] ").append(a_tag).append(" : ").append(a_message);
    WriteLine(line);
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogFormat(EngineTypeOf(a_level), nullptr, a_message);
    }
}

void Logger::LogFormat(platform::LogType a_type, const void* a_context, std::string_view a_text) {
    std::string line = "[Engine] ";
    line.append(a_text);
    WriteLine(line);
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogFormat(a_type, a_context, a_text);
    }
}

void Logger::LogException(const std::exception_ptr& a_exception, const void* a_context) {
    WriteLine("[Engine] " + platform::ExceptionMessage(a_exception));
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogException(a_exception, a_context);
    }
}

}  // namespace kel::debug
