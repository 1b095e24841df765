#pragma once
// Fixture databases written as content sources and built by the content tool, so that key
// hashes come from the project's own key code (key('Council.Gladius')) and every image
// passes the checks of the table conventions the shipped ones pass (the rules of the game's
// content are left to the shipped images: fixtures break them on purpose).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestEnvironment.h"

namespace datatest {

// Builds the image at the path (in the test's data folder) from the source; fails the test
// with the tool's errors when the build fails.
inline void BuildImage(const std::string& a_image, const std::string& a_source) {
    const auto folder = testsupport::DataFolder() / "sources";
    std::filesystem::create_directories(folder);
    const auto source = folder / (std::filesystem::path(a_image).filename().string() + ".sql");
    const auto errors = folder / "errors.txt";
    std::ofstream(source, std::ios::binary | std::ios::trunc) << a_source;
    const std::string command = std::string(VANDREL_CONTENT_TOOL) + " build --fixture '" +
                                source.string() + "' '" + a_image + "' 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << testsupport::ReadFile(errors);
}

}  // namespace datatest
