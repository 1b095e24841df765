#include "core/debug/Logger.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "platform/Paths.h"

namespace kel::debug {
namespace {

// A batch is written when it would grow past this size, or once its first line is this old.
constexpr std::size_t kBatchBytes = 16 * 1024;
constexpr std::chrono::seconds kBatchAge{1};

// The signals that end a process abnormally; the log takes those no one else handles.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

std::terminate_handler s_previousTerminate = nullptr;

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

// Appends the current UTC time as "dd.MM HH:mm:ss.fff".
void AppendUtcTimestamp(std::string& a_line) {
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[] = "dd.MM HH:mm:ss.fff";
    const auto put = [&text](std::size_t a_at, int a_value, int a_digits) {
        for (int digit = a_digits - 1; digit >= 0; --digit) {
            text[a_at + static_cast<std::size_t>(digit)] = static_cast<char>('0' + a_value % 10);
            a_value /= 10;
        }
    };
    put(0, utc.tm_mday, 2);
    put(3, utc.tm_mon + 1, 2);
    put(6, utc.tm_hour, 2);
    put(9, utc.tm_min, 2);
    put(12, utc.tm_sec, 2);
    put(15, static_cast<int>(millis), 3);
    a_line.append(text, sizeof text - 1);
}

}  // namespace

std::string Logger::LogFilePath() {
    return platform::PersistentDataPath().string() + "/logger_output.txt";
}

Logger::Logger() : m_held(new char[kBatchBytes]) {
    m_defaultLogHandler = &platform::CurrentLogHandler();
    const std::string path = LogFilePath();
    // Truncated on open: a shorter run must not leave the previous run's tail behind.
    m_file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_file >= 0) {
        platform::Log("Loggs are located in: " + path);
    } else {
        m_writeFailed = true;  // the messages reach the engine's log only
        platform::LogWarning("Loggs cannot be written to: " + path);
    }
    platform::SetLogHandler(this);
}

void Logger::installEndingHooks() {
    std::atexit(&Logger::OnExit);
    s_previousTerminate = std::set_terminate(&Logger::OnTerminate);
    for (const int signal : kFatalSignals) {
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) != 0 ||
            current.sa_handler != SIG_DFL) {
            continue;  // someone else handles it (a sanitizer, the program)
        }
        struct sigaction ours = {};
        ours.sa_handler = &Logger::OnFatalSignal;
        sigemptyset(&ours.sa_mask);
        ours.sa_flags = SA_RESETHAND | SA_ONSTACK;
        sigaction(signal, &ours, nullptr);
    }
}

bool Logger::IsWritingLogFile() {
    Logger* instance = s_instance.load(std::memory_order_acquire);
    if (instance == nullptr) {
        return false;
    }
    const std::lock_guard guard(instance->m_lock);
    instance->writeHeld();
    return instance->m_file >= 0 && !instance->m_writeFailed;
}

void Logger::Flush() {
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        const std::lock_guard guard(instance->m_lock);
        instance->writeHeld();
    }
}

void Logger::OnExit() {
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        const std::lock_guard guard(instance->m_lock);
        instance->writeHeld();
        // What static objects log while they are destroyed has no later exit to wait for.
        instance->m_writeThrough = true;
    }
}

void Logger::OnTerminate() {
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        instance->writeHeldWhileEnding();
    }
    if (s_previousTerminate != nullptr) {
        s_previousTerminate();
    }
    std::abort();
}

void Logger::OnFatalSignal(int a_signal) {
    const int savedErrno = errno;
    if (Logger* instance = s_instance.load(std::memory_order_acquire)) {
        instance->writeHeldWhileEnding();
    }
    errno = savedErrno;
    // The default action is back (SA_RESETHAND): the signal raised again ends the process as
    // it would have ended, once this handler returns.
    raise(a_signal);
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
    created->installEndingHooks();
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

bool Logger::writeAll(const char* a_bytes, std::size_t a_size) noexcept {
    while (a_size > 0) {
        const ssize_t written = ::write(m_file, a_bytes, a_size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        a_bytes += written;
        a_size -= static_cast<std::size_t>(written);
    }
    return true;
}

void Logger::writeHeld() {
    const std::size_t size = m_heldSize.load(std::memory_order_relaxed);
    if (size == 0 || m_file < 0) {
        return;
    }
    if (!writeAll(m_held.get(), size)) {
        m_writeFailed = true;  // a failed write must not silence later lines
    }
    m_heldSize.store(0, std::memory_order_release);
}

void Logger::writeHeldWhileEnding() noexcept {
    // Only what was published whole; a batch being written as the process fails may be
    // written twice, which loses nothing.
    const std::size_t size = m_heldSize.exchange(0, std::memory_order_acq_rel);
    if (size > 0 && m_file >= 0) {
        (void)writeAll(m_held.get(), size);
    }
}

void Logger::WriteLine(std::string_view a_line, bool a_now) {
    if (m_file < 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard guard(m_lock);
    std::size_t size = m_heldSize.load(std::memory_order_relaxed);
    if (size + a_line.size() + 1 > kBatchBytes) {
        writeHeld();
        size = 0;
    }
    if (a_line.size() + 1 > kBatchBytes) {
        // Longer than a batch: written whole, on its own.
        if (!writeAll(a_line.data(), a_line.size()) || !writeAll("\n", 1)) {
            m_writeFailed = true;
        }
        return;
    }
    if (size == 0) {
        m_firstHeld = now;
    }
    std::copy(a_line.begin(), a_line.end(), m_held.get() + size);
    m_held[size + a_line.size()] = '\n';
    std::atomic_signal_fence(std::memory_order_release);
    m_heldSize.store(size + a_line.size() + 1, std::memory_order_release);
    if (a_now || m_writeThrough || now - m_firstHeld >= kBatchAge) {
        writeHeld();
    }
}

void Logger::Add(const structure::Key& a_level, std::string_view a_tag,
                 std::string_view a_message) {
    std::string line;
    line.reserve(a_tag.size() + a_message.size() + 40);
    line.append("[").append(a_level.FullPath()).append("] [");
    AppendUtcTimestamp(line);
    line.append("] ").append(a_tag).append(" : ").append(a_message);
    WriteLine(line, a_level != k_log());
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogFormat(EngineTypeOf(a_level), nullptr, a_message);
    }
}

void Logger::LogFormat(platform::LogType a_type, const void* a_context, std::string_view a_text) {
    std::string line = "[Engine] ";
    line.append(a_text);
    WriteLine(line, a_type != platform::LogType::Log);
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogFormat(a_type, a_context, a_text);
    }
}

void Logger::LogException(const std::exception_ptr& a_exception, const void* a_context) {
    WriteLine("[Engine] " + platform::ExceptionMessage(a_exception), true);
    if (m_defaultLogHandler != nullptr) {
        m_defaultLogHandler->LogException(a_exception, a_context);
    }
}

}  // namespace kel::debug
