#pragma once
// Shared test environment: every test program runs each test case in its own
// process with a fresh temporary writable data folder, a fresh (empty) temporary
// packaged-resources folder, and a log handler underneath everything that records
// what reaches the engine's log.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace testsupport {

struct LogEntry {
    platform::LogType type;
    std::string text;
};

// Everything that reached the engine's log during this test, in order.
const std::vector<LogEntry>& EngineLog();
// Forgets the recorded entries.
void ClearEngineLog();
// True when a recorded entry contains the text.
bool EngineLogContains(const std::string& a_text);
// The number of recorded entries that contain the text.
std::size_t EngineLogCount(const std::string& a_text);

// The temporary writable data folder of this test.
std::filesystem::path DataFolder();
// The temporary packaged-resources folder of this test.
std::filesystem::path ResourcesFolder();
// Writes a packaged resource file (relative path with extension) into ResourcesFolder().
void WriteResource(const std::string& a_relativePath, const std::string& a_content);
// The whole content of a file.
std::string ReadFile(const std::filesystem::path& a_path);

}  // namespace testsupport
