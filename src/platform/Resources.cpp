#include "platform/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Paths.h"

namespace platform {
namespace {

// Finds the file "<folder>/<stem>.<any extension>" for the name "<folder>/<stem>".
std::optional<std::filesystem::path> FindResource(std::string_view a_name) {
    const std::filesystem::path relative(a_name);
    if (a_name.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    const std::filesystem::path root = ResourcesPath();
    if (root.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path folder = (root / relative).parent_path();
    const std::filesystem::path stem = relative.filename();
    std::error_code error;
    std::optional<std::filesystem::path> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().stem() != stem) {
            continue;
        }
        // Deterministic when several files share a stem: the smallest name wins.
        if (!found || it->path().filename() < found->filename()) {
            found = it->path();
        }
    }
    return found;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadResourceBytes(std::string_view a_name) {
    const auto path = FindResource(a_name);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool HasResource(std::string_view a_name) {
    return FindResource(a_name).has_value();
}

}  // namespace platform
