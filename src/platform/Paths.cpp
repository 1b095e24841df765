/*
 * Keeps the two folder paths in one state guarded by a mutex, and fills each from the environment
 * when it is asked for while empty. Getters return copies, so a caller's path stays valid when
 * another thread replaces the stored one. The search beside the program goes through the public
 * getter and setter, because the mutex is not recursive and must not be held across those calls.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace platform {
namespace {

struct PathState {
    std::mutex lock;
    std::filesystem::path data;
    std::filesystem::path resources;
};

PathState& State() {
    static PathState* s_state = new PathState();  // lives for the whole process
    return *s_state;
}

std::filesystem::path DefaultDataPath() {
    // A variable that is set but empty counts as unset, here and in the steps below.
    if (const char* dir = std::getenv("VANDREL_DATA_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "vandrel";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "vandrel";
    }
    return std::filesystem::temp_directory_path() / "vandrel";
}

}  // namespace

std::filesystem::path PersistentDataPath() {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    if (state.data.empty()) {
        state.data = DefaultDataPath();
        // A failed creation is not reported here; the path is returned all the same, and the
        // failure shows when a caller uses the folder.
        std::error_code ignored;
        std::filesystem::create_directories(state.data, ignored);
    }
    return state.data;
}

void SetPersistentDataPath(const std::filesystem::path& a_path) {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    // An empty path makes the next PersistentDataPath call choose the default again.
    state.data = a_path;
    std::error_code ignored;
    std::filesystem::create_directories(state.data, ignored);
}

std::filesystem::path ResourcesPath() {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    // An empty result is not remembered as final: the environment is read again on the next call.
    if (state.resources.empty()) {
        if (const char* dir = std::getenv("VANDREL_RESOURCES_DIR");
            dir != nullptr && *dir != '\0') {
            state.resources = dir;
        }
    }
    return state.resources;
}

void SetResourcesPath(const std::filesystem::path& a_path) {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    state.resources = a_path;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

bool UseResourcesBesideProgram(std::initializer_list<std::string_view> a_relative,
                               std::string& a_problem) {
    if (!ResourcesPath().empty()) {
        return true;
    }
    const std::filesystem::path folder = ProgramFolder();
    std::string tried;
    for (std::string_view relative : a_relative) {
        const std::filesystem::path candidate = (folder / relative).lexically_normal();
        std::error_code error;
        // Without a program folder the candidate would be a relative path, resolved against the
        // working directory, so it is listed as tried but not accepted.
        if (!folder.empty() && std::filesystem::is_directory(candidate, error)) {
            SetResourcesPath(candidate);
            return true;
        }
        tried += (tried.empty() ? "" : ", ") + candidate.string();
    }
    a_problem = "no packaged resources beside the program (looked in " + tried +
                "; VANDREL_RESOURCES_DIR can name them)";
    return false;
}

}  // namespace platform
