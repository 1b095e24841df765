// Progresses across runs of the program: everything is dropped and made again on the same
// file, with the wall clock moved on meanwhile.

#include <gtest/gtest.h>

#include "data/progresssystem/ProgressFixture.h"

using kel::basic::KObject;
using progresstest::DeckStock;
using progresstest::Seconds;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

class Restart : public progresstest::ProgressTest {
protected:
    // One run of the headquarters' progress state on the file.
    struct Run {
        kel::progresssystem::ProgressDBControllerPtr controller;
        std::shared_ptr<DeckStock> stock;
    };
    Run Start() {
        OpenDatabase();
        Run run;
        run.controller = MakeController();
        run.stock = KObject::Make<DeckStock>(Db(), run.controller);
        return run;
    }
    const Key m_alpha{"Deck.Alpha"};
};

}  // namespace

TEST_F(Restart, ABuildThatEndedWhileClosedCompletesOnceAndOnlyOnce) {
    {
        Run first = Start();
        ASSERT_NE(first.stock->Create(m_alpha, Seconds(60)), nullptr);
        Pass(10);
        EXPECT_TRUE(first.stock->finishes.empty());
    }  // every object dropped: the program is closed

    Clock().AdvanceSeconds(120);
    {
        Run second = Start();
        ASSERT_EQ(second.stock->finishes.size(), 1U);
        EXPECT_TRUE(second.stock->finishes[0].success);
        EXPECT_EQ(second.stock->finishes[0].id, m_alpha);
        EXPECT_EQ(second.stock->Stocking(m_alpha), 1);
        EXPECT_FALSE(second.stock->HasProgress());
        EXPECT_EQ(ProgressRows(), 0);
        Pass(5);
        EXPECT_EQ(second.stock->finishes.size(), 1U);
    }

    Run third = Start();
    EXPECT_TRUE(third.stock->finishes.empty());
    EXPECT_EQ(third.stock->Stocking(m_alpha), 1);
    EXPECT_EQ(StoredAmount(m_alpha), 1);
}

TEST_F(Restart, ARestartedProgressIsNotSettledAgainFromItsOldTimes) {
    {
        OpenDatabase();
        const auto controller = MakeController();
        controller->StartNow(Key("RadGain.Generator"), m_radGain, Seconds(60));
        Pass(61.25);
        ASSERT_FALSE(controller->IsProgressing(m_radGain));
        ASSERT_TRUE(controller->Restart(m_radGain));
    }
    Clock().AdvanceSeconds(30);  // half way through the restarted run
    OpenDatabase();
    const auto controller = MakeController();
    EXPECT_TRUE(controller->IsProgressing(m_radGain));
    const auto generator = controller->Retrieve(m_radGain);
    ASSERT_NE(generator, nullptr);
    EXPECT_FALSE(generator->Completed());
    EXPECT_NEAR(generator->ValueNormalized(), 0.5F, 1e-6F);
}
