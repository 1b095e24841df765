/*
 * Both helpers tell a failure twice, as a line on the standard error and as false, so a tool can
 * stop without printing more itself.
 */
#include "tools/ToolFiles.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace vandrel::tools {

bool MakeFolder(const char* a_tool, const std::filesystem::path& a_folder) {
    // With an error code passed, failure does not throw, and a folder that already exists is no
    // error.
    std::error_code error;
    std::filesystem::create_directories(a_folder, error);
    if (error) {
        std::fprintf(stderr, "%s: cannot make %s: %s\n", a_tool, a_folder.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

bool WriteFile(const char* a_tool, const std::filesystem::path& a_path,
               const std::vector<std::uint8_t>& a_bytes) {
    std::ofstream out(a_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(a_bytes.data()),
              static_cast<std::streamsize>(a_bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then, on a full disk say,
    // is caught by the check below, as is a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", a_tool, a_path.c_str());
        return false;
    }
    return true;
}

}  // namespace vandrel::tools
