#include "core/basic/filemanagement/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/debug/Logger.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace kel::basic::filemanagement {
namespace {

constexpr std::string_view kTag = "FileHelper";

bool IsSafeRelativePath(const std::filesystem::path& a_path) {
    if (a_path.empty() || a_path.is_absolute() || a_path.has_root_name() ||
        a_path.has_root_directory()) {
        return false;
    }
    for (const auto& part : a_path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool CopyImage(const std::string& a_resourceName, const std::filesystem::path& a_target) {
    const auto image = platform::LoadResourceBytes(a_resourceName);
    if (!image) {
        debug::Logger::Error(kTag, "Packaged database image missing: " + a_resourceName);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(a_target.parent_path(), error);
    if (error) {
        debug::Logger::Error(kTag, "Cannot create folder " + a_target.parent_path().string() +
                                       ": " + error.message());
        return false;
    }
    std::filesystem::path temporary = a_target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image->data()),
                  static_cast<std::streamsize>(image->size()));
        out.close();
        if (!out) {
            debug::Logger::Error(kTag, "Cannot write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, a_target, error);
    if (error) {
        debug::Logger::Error(kTag, "Cannot replace " + a_target.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

std::string FileHelper::ResourceName(std::string_view a_relativePath) {
    std::filesystem::path path(a_relativePath);
    path.replace_extension();
    return path.generic_string();
}

std::string FileHelper::FileWritablePath(std::string_view a_relativePath, bool a_overwrite) {
    const std::filesystem::path relative(a_relativePath);
    if (!IsSafeRelativePath(relative)) {
        debug::Logger::Error(kTag, "Rejected database path: " + std::string(a_relativePath));
        return {};
    }
    const std::filesystem::path full = platform::PersistentDataPath() / relative;
    std::error_code error;
    const bool exists = std::filesystem::exists(full, error);
    if (!exists || a_overwrite) {
        if (CopyImage(ResourceName(a_relativePath), full) && exists) {
            for (const char* suffix : {"-journal", "-wal", "-shm"}) {
                std::filesystem::path leftover = full;
                leftover += suffix;
                std::filesystem::remove(leftover, error);
            }
        }
    }
    return full.string();
}

}  // namespace kel::basic::filemanagement
