/*
 * Runs the content tool through a shell pipe and checks its printed hashes and exit codes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Runs the content tool with the arguments; gives its standard output and exit code.
std::pair<std::string, int> RunTool(const std::string& a_arguments) {
    const std::string command =
        std::string(VANDREL_CONTENT_TOOL) + " " + a_arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    // fgets takes at most 255 characters at a time; appending joins the pieces of longer lines.
    while (pipe != nullptr && fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    // pclose waits for the tool to end and gives its wait status, so the output is read first.
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return {output, WEXITSTATUS(status)};
}

}  // namespace

TEST(ContentTool, HashPrintsTheUnsignedKeyHashOfEachPath) {
    const auto [output, code] = RunTool("hash Range Damage.Level1 Council.Gladius ''");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output, "1939182578\n734601787\n48673792\n3696677242\n");
}

TEST(ContentTool, UnknownCommandPrintsUsageAndFails) {
    EXPECT_EQ(RunTool("frobnicate").second, 2);
    // Giving no command counts as a usage error too.
    EXPECT_EQ(RunTool("").second, 2);
}
