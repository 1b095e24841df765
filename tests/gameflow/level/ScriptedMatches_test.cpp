// Many scripted matches against the computer on one scene, through the match controller, with
// the content's own actions (path answers in the request's frame, or one frame later): each is
// played to its end, and once the first matches have warmed the pools up the heap in use does
// not grow from match to match (the thousand-match figures are bench_match's).

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battlefield/game/crafting/Constants.h"
#include "gameflow/level/ScriptedMatch.h"
#include "mechanics/StartLibrary.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/match/MatchScene.h"
#include "mechanics/support/MatchFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes its allocator hands out now.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes of the heap in use (under AddressSanitizer its own count, which leaves out the
// freed blocks it holds back).
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class ScriptedMatches : public testsupport::EngineTest,
                        public ::testing::WithParamInterface<int> {
protected:
    ScriptedMatches() {
        kel::game::crafting::Constants::Init(3, 4);
        kel::StartLibrary();
        matchtest::InstallContent(matchtest::MatchContentKind::Shipped);
        std::optional<kel::match::MatchContent> content = kel::match::MatchContent::Load();
        EXPECT_TRUE(content.has_value());
        kel::match::MatchSceneActions actions;
        actions.pathLatency = GetParam();
        m_scene = std::make_unique<kel::match::MatchScene>(
            Engine(), content.has_value() ? std::move(*content) : kel::match::MatchContent(),
            actions);
        EXPECT_TRUE(m_scene->Ready());
    }

    std::unique_ptr<kel::match::MatchScene> m_scene;
};

TEST_P(ScriptedMatches, EachIsPlayedToItsEndAndTheHeapStaysFlatAfterTheFirst) {
    ASSERT_TRUE(m_scene->Ready());
    constexpr std::uint32_t kWarmUp = 4;
    constexpr std::uint32_t kMatches = 40;
    // Generous: a match that kept its units, abilities or connections alive would keep far more.
    constexpr std::size_t kAllowedGrowth = 256 * 1024;
    std::size_t afterWarmUp = 0;
    int heroesFell = 0;
    for (std::uint32_t seed = 1; seed <= kMatches; ++seed) {
        const auto result = vandrel::level::PlayScriptedMatch(Engine(), *m_scene, seed);
        ASSERT_TRUE(result.played) << "match " << seed;
        EXPECT_GT(result.personTurns, 0) << "match " << seed;
        heroesFell += result.heroFell ? 1 : 0;
        testsupport::ClearEngineLog();  // the test's recorder of the log keeps every line
        if (seed == kWarmUp) {
            afterWarmUp = HeapInUse();
        }
    }
    EXPECT_GT(heroesFell, 0) << "no match ended by a fallen hero";
    const std::size_t after = HeapInUse();
    EXPECT_LE(after, afterWarmUp + kAllowedGrowth)
        << "the heap grew by " << (after - afterWarmUp) << " bytes over "
        << (kMatches - kWarmUp) << " matches";
}

INSTANTIATE_TEST_SUITE_P(PathLatency, ScriptedMatches, ::testing::Values(0, 1),
                         [](const auto& a_info) {
                             return a_info.param == 0 ? std::string("Instant")
                                                      : std::string("OneFrame");
                         });

}  // namespace
