/*
 * Gives a test process a temporary root folder with data and resources folders in it, points the
 * platform layer at them and collects log entries in memory. SetUp fills the one shared Folders
 * object and installs the recorder; the free functions work from that shared state, so folder
 * paths are empty until SetUp has run. TearDown deletes the root, while recorded entries stay
 * until they are cleared.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/Paths.h"

namespace testsupport {
namespace {

class RecordingHandler final : public platform::ILogHandler {
public:
    void LogFormat(platform::LogType a_type, const void*, std::string_view a_text) override {
        entries.push_back({a_type, std::string(a_text)});
    }
    void LogException(const std::exception_ptr& a_exception, const void*) override {
        entries.push_back({platform::LogType::Exception, platform::ExceptionMessage(a_exception)});
    }
    std::vector<LogEntry> entries;
};

RecordingHandler& Recorder() {
    // Never deleted, so the handler given to the platform stays valid while static objects are
    // destroyed at exit.
    static RecordingHandler* s_recorder = new RecordingHandler();
    return *s_recorder;
}

struct Folders {
    std::filesystem::path root;
    std::filesystem::path data;
    std::filesystem::path resources;
};

Folders& TheFolders() {
    static Folders s_folders;
    return s_folders;
}

class Environment final : public ::testing::Environment {
public:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern is a writable string that holds the
        // real path afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            FAIL() << "cannot make a temporary folder";
        }
        Folders& folders = TheFolders();
        folders.root = pattern;
        folders.data = folders.root / "data";
        folders.resources = folders.root / "resources";
        std::filesystem::create_directories(folders.data);
        std::filesystem::create_directories(folders.resources);
        platform::SetPersistentDataPath(folders.data);
        platform::SetResourcesPath(folders.resources);
        platform::SetLogHandler(&Recorder());
    }
    void TearDown() override {
        // The error code overload keeps a failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(TheFolders().root, ignored);
    }
};

}  // namespace

// GoogleTest takes ownership of the environment and deletes it.
void RegisterEnvironment() {
    ::testing::AddGlobalTestEnvironment(new Environment());
}

const std::vector<LogEntry>& EngineLog() {
    return Recorder().entries;
}
void ClearEngineLog() {
    Recorder().entries.clear();
}

bool EngineLogContains(const std::string& a_text) {
    return EngineLogCount(a_text) > 0;
}

// Counts entries, not occurrences: an entry holding the text twice counts once, and an empty text
// matches each entry.
std::size_t EngineLogCount(const std::string& a_text) {
    std::size_t count = 0;
    for (const LogEntry& entry : Recorder().entries) {
        if (entry.text.find(a_text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

std::filesystem::path DataFolder() {
    return TheFolders().data;
}
std::filesystem::path ResourcesFolder() {
    return TheFolders().resources;
}

void WriteResource(const std::string& a_relativePath, const std::string& a_content) {
    const std::filesystem::path path = ResourcesFolder() / a_relativePath;
    // An ofstream creates no folders, so the parents come first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << a_content;
}

std::string ReadFile(const std::filesystem::path& a_path) {
    std::ifstream in(a_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
