/*
 * Checks how research moves from available to completed for the Council, at the level of the
 * manager and without a screen. Research is completed directly or by a timed build that pays its
 * Rad at the start, and each completion must show in the manager's lists and as one stored row.
 * The lists are filled once pictures have loaded, so frames are stepped before they are read.
 * Building the state again on the same store stands for a restart, which must keep completions and
 * finish builds whose time has run out.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/db/sqlite/SqliteDatabase.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/researchsystem/Research.h"
#include "headquarters/researchsystem/ResearchManager.h"

namespace {

using hqtest::Hash;
using kel::structure::Key;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using vandrel::researchsystem::ResearchManager;
using vandrel::researchsystem::ResearchPtr;

const Key kLogistics("Council.Research.Logistics");
const Key kFoundries("Council.Research.Foundries");
const Key kDrill("Council.Research.Gladius.Drill");
const Key kPraetorians("Council.Research.Gladius.Praetorians");
const Key kFormations("Council.Research.Legion.Formations");
const Key kTestudo("Council.Research.Legion.Testudo");

// Lists the ids in the model's order. Tests that do not care about the order compare with
// unordered matchers.
std::vector<std::string> Names(const ResearchManager::ResearchModel& a_model) {
    std::vector<std::string> names;
    for (const ResearchPtr& research : a_model.Values()) {
        names.push_back(research->Id().FullPath());
    }
    return names;
}

class Researches : public hqtest::HeadquartersTest {
protected:
    // Builds the Council's state and waits until the pictures of the available research loaded.
    vandrel::base::BaseStateManagerPtr Open() {
        // The available list fills as the pictures load over the frames, so a test reading it
        // right after Build could find it incomplete.
        auto state = Build();
        StepFrames(30);
        return state;
    }
    // Counts rows instead of asking whether one exists, so a research stored twice shows up as 2.
    static std::int64_t StoredCompleted(const Key& a_research) {
        return Query("SELECT COUNT(*) FROM ResearchCompleted WHERE ResearchKey = " + Hash(a_research));
    }
};

TEST_F(Researches, WithNothingCompletedTheResearchWithoutPredecessorsIsAvailable) {
    const auto state = Open();
    const auto& manager = *state->ResearchManager();
    EXPECT_THAT(Names(*manager.AvailableResearches()),
                UnorderedElementsAre("Council.Research.Logistics", "Council.Research.Gladius.Drill",
                                     "Council.Research.Onager.Counterweights",
                                     "Council.Research.Scorpion.Sights",
                                     "Council.Research.Legion.Formations"));
    EXPECT_TRUE(manager.CompletedResearches()->Values().empty());
    const auto& values = manager.AvailableResearches()->Values();
    // The model is searched by id because its order is not fixed by the test. The assert below has
    // to come before the iterator is read.
    const auto found = std::find_if(values.begin(), values.end(), [](const ResearchPtr& a_research) {
        return a_research->Id() == kLogistics;
    });
    ASSERT_NE(found, values.end());
    const ResearchPtr logistics = *found;
    EXPECT_EQ(logistics->TargetType(), Key("Technology"));
    EXPECT_EQ(logistics->RadCost(), 30);
    EXPECT_EQ(logistics->TypeKey(), Key("Enable.Research"));
    // Foundries is not available yet, but the link already names it as a successor.
    EXPECT_TRUE(logistics->Link().Successors().Contains(kFoundries));
}

TEST_F(Researches, AResearchWithTwoPredecessorsBecomesAvailableOnlyAfterBoth) {
    const auto state = Open();
    auto& manager = *state->ResearchManager();
    // Drill is one of two predecessors of Praetorians. After it alone Praetorians must stay
    // locked, and Drill itself must have left the available list.
    manager.CompleteResearch(kDrill);
    StepFrames(30);
    EXPECT_THAT(Names(*manager.CompletedResearches()), ElementsAre(kDrill.FullPath()));
    EXPECT_THAT(Names(*manager.AvailableResearches()), ::testing::Not(::testing::Contains(kPraetorians.FullPath())));
    EXPECT_THAT(Names(*manager.AvailableResearches()), ::testing::Not(::testing::Contains(kDrill.FullPath())));
    // The second predecessor unlocks Praetorians. Logistics also leads to Foundries, so one
    // completion can bring in several researches, and the superset match leaves room for the
    // others still available.
    manager.CompleteResearch(kLogistics);
    StepFrames(30);
    EXPECT_THAT(Names(*manager.AvailableResearches()), ::testing::IsSupersetOf({kPraetorians.FullPath(), kFoundries.FullPath()}));
    EXPECT_THAT(Names(*manager.CompletedResearches()), UnorderedElementsAre(kDrill.FullPath(), kLogistics.FullPath()));
    manager.CompleteResearch(kLogistics);  // completed once, one row
    EXPECT_EQ(StoredCompleted(kLogistics), 1);

    // Completion is kept: a restart shows the same lists.
    const auto restarted = Open();
    EXPECT_TRUE(restarted->ResearchManager()->IsCompleted(kDrill));
    EXPECT_THAT(Names(*restarted->ResearchManager()->CompletedResearches()),
                UnorderedElementsAre(kDrill.FullPath(), kLogistics.FullPath()));
}

TEST_F(Researches, ACheapResearchBuildsInOneSecondAndCompletesOnItsTick) {
    const auto state = Open();
    // Finds the research in the available list and gives null when it is not there, so the assert
    // below stops the test before the pointer is used.
    const ResearchPtr formations = [&] {
        for (const ResearchPtr& research : state->ResearchManager()->AvailableResearches()->Values()) {
            if (research->Id() == kFormations) {
                return research;
            }
        }
        return ResearchPtr();
    }();
    ASSERT_NE(formations, nullptr);
    EXPECT_EQ(formations->RadCost(), 29);
    // Buying at once costs ten times the build: 10 * 29 = 290.
    EXPECT_EQ(formations->RadBuyCost(), 290);
    EXPECT_EQ(formations->BuildDuration(), std::chrono::seconds(1));
    ASSERT_NE(state->StartBuild(*state->ResearchProgressManager(), kFormations,
                                formations->BuildDuration(), formations->RadBuildCost()),
              nullptr);
    // The cost is taken when the build starts: 250 - 29 = 221.
    EXPECT_EQ(StoredRad(), 221);
    // Half a second past the one-second build, so the tick that ends it has surely come.
    Pass(1.5);
    EXPECT_TRUE(state->ResearchManager()->IsCompleted(kFormations));
    EXPECT_EQ(StoredCompleted(kFormations), 1);
    // The row of the running build has to go when the research completes, or the next start would
    // find it still in progress.
    EXPECT_EQ(StoredProgresses(Key("Research")), 0);
    StepFrames(30);
    EXPECT_THAT(Names(*state->ResearchManager()->AvailableResearches()), ::testing::Contains(kTestudo.FullPath()));
}

TEST_F(Researches, AResearchThatEndedWhileTheGameWasClosedCompletesAtTheBuild) {
    auto state = Open();
    // The duration and the cost are given here, not read from the research: 2 seconds and 30 Rad.
    ASSERT_NE(state->StartBuild(*state->ResearchProgressManager(), kLogistics,
                                std::chrono::seconds(2), 30),
              nullptr);
    // The scene is closed before the clock moves, so no tick can end the build. The 3 seconds
    // outlast its 2, and the next build of the state has to complete it.
    CloseScene();
    Clock().AdvanceSeconds(3);
    state = Open();
    EXPECT_TRUE(state->ResearchManager()->IsCompleted(kLogistics));
    EXPECT_FALSE(state->ResearchProgressManager()->IsProgressing());
    EXPECT_EQ(StoredCompleted(kLogistics), 1);
    EXPECT_EQ(StoredProgresses(Key("Research")), 0);
    // 250 - 30 = 220: completing at the restart neither charges again nor gives anything back.
    EXPECT_EQ(StoredRad(), 220);
}

TEST_F(Researches, ResearchOfAnotherTypeIsLoggedAndMissingFromTheLists) {
    // The packaged tree gains a map research without predecessors.
    const auto image = testsupport::ResourcesFolder() / "DB" / "CouncilResearch.db";
    const Key map("Council.Research.Map");
    (void)hqtest::Scalar(image, "INSERT INTO ResearchTypeKey VALUES (" + Hash(Key("Enable.Map")) +
                                    ", 'Enable.Map') RETURNING 1");
    (void)hqtest::Scalar(image, "INSERT INTO ResearchKey VALUES (" + Hash(map) + ", '" +
                                    map.FullPath() + "') RETURNING 1");
    (void)hqtest::Scalar(image, "INSERT INTO Research VALUES (" + Hash(map) + ", " +
                                    Hash(Key("Enable.Map")) + ") RETURNING 1");
    (void)hqtest::Scalar(image, "INSERT INTO Stat VALUES (" + Hash(map) + ", " + Hash(Key("RadCost")) +
                                    ", 10) RETURNING 1");
    const auto state = Open();
    EXPECT_TRUE(testsupport::EngineLogContains("ResearchFactory cant create Research for type Enable.Map"));
    // The id counts as available because it has no predecessors, but no research object can be
    // made for its type. The list therefore keeps to the five researches the tree offers at the
    // start.
    EXPECT_THAT(state->ResearchManager()->AvailableIds(), ::testing::Contains(map));
    EXPECT_THAT(Names(*state->ResearchManager()->AvailableResearches()),
                ::testing::Not(::testing::Contains(map.FullPath())));
    EXPECT_EQ(state->ResearchManager()->AvailableResearches()->Values().size(), 5U);
}

}  // namespace
