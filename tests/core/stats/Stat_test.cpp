/*
 * Checks how a stat combines its own value with those of its sub-stats, and how changes travel up
 * from a sub-stat to its parents. Integer stats sum, take the maximum or take the minimum, strings
 * and keys are joined, and a plain Stat reads only its own value. Sub-stats live in a table that
 * appears with the first one and stays after the last has gone, which alters what some kinds read.
 * The rest covers refused additions, the number and content of change arguments, ownership and the
 * parent's end of life.
 */
#include "core/stats/Stat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StatTestSupport.h"
#include "core/basic/PropertyTypeError.h"
#include "core/basic/Signal.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "core/stats/StatString.h"

using kel::Box;
using kel::basic::PropertyTypeError;
using kel::stats::IStatPtr;
using kel::stats::Stat;
using kel::stats::StatInt;
using kel::stats::StatIntMax;
using kel::stats::StatIntMin;
using kel::stats::StatKey;
using kel::stats::StatString;
using kel::structure::Key;
using stattest::LogHasExactly;
using stattest::Recorder;

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::shared_ptr<StatInt> Int(std::int32_t a_value) {
    return std::make_shared<StatInt>(Key("Value"), a_value);
}

using IntFactory = std::function<std::shared_ptr<StatInt>(std::int32_t)>;

std::shared_ptr<StatInt> MakeSum(std::int32_t a_own) {
    return std::make_shared<StatInt>(Key("Value"), a_own);
}
// Returned as a StatInt so that the three factories fit the one IntFactory type and can sit side
// by side in a table of cases.
std::shared_ptr<StatInt> MakeMax(std::int32_t a_own) {
    return std::make_shared<StatIntMax>(Key("Value"), a_own);
}
std::shared_ptr<StatInt> MakeMin(std::int32_t a_own) {
    return std::make_shared<StatIntMin>(Key("Value"), a_own);
}

std::shared_ptr<StatString> Text(const std::string& a_text) {
    return std::make_shared<StatString>(Key("Name"), a_text);
}

}  // namespace

TEST(Stat, IntegerKindsCombineTheirSubStatsByTheirRule) {
    struct Case {
        const char* what;
        IntFactory make;
        std::int32_t own;
        std::vector<std::int32_t> subStats;
        std::int32_t expected;
    } cases[] = {
        {"sum without sub-stats reads the own value", MakeSum, 100, {}, 100},
        {"sum adds every sub-stat to the own value", MakeSum, 100, {50, 25}, 175},
        {"sum wraps around at 32 bits",
         MakeSum,
         kIntMax,
         {1},
         std::numeric_limits<std::int32_t>::min()},
        {"max without sub-stats reads the own value", MakeMax, 7, {}, 7},
        {"max is never below 0 and ignores the own value", MakeMax, 7, {-3}, 0},
        {"max takes the largest sub-stat", MakeMax, 7, {-3, 4, 9}, 9},
        {"min without sub-stats reads the own value", MakeMin, -4, {}, -4},
        {"min takes the smallest sub-stat of at least 1", MakeMin, 3, {0, -2, 5}, 5},
        {"min without a positive sub-stat reads the largest int", MakeMin, 3, {0, -2}, kIntMax},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<StatInt> stat = c.make(c.own);
        // The sub-stats are plain StatInts for each kind of parent, so the result depends on the
        // parent's rule alone. For the minimum with 0, -2 and 5, the first two are passed over for
        // being below 1, which leaves 5.
        for (std::int32_t value : c.subStats) {
            EXPECT_TRUE(stat->AddSubStat(Int(value))) << c.what;
        }
        EXPECT_EQ(stat->Value(), c.expected) << c.what;
        // RawValue is the own value before combining, while Value and the boxed ValueObject both
        // give the combined one.
        EXPECT_EQ(stat->RawValue(), c.own) << c.what;
        EXPECT_EQ(stat->ValueObject(), Box(c.expected)) << c.what;
    }
}

TEST(Stat, RemovingSubStatsKeepsTheTableSoMaxAndMinNoLongerReadTheOwnValue) {
    const auto sum = MakeSum(100);
    const IStatPtr fifty = Int(50);
    const IStatPtr twentyFive = Int(25);
    sum->AddSubStat(fifty);
    sum->AddSubStat(twentyFive);
    EXPECT_TRUE(sum->RemoveSubStat(twentyFive));
    EXPECT_EQ(sum->Value(), 150);
    // The own value is part of a sum, so emptying the table brings it back to 100.
    sum->RemoveAllSubStats();
    EXPECT_EQ(sum->Value(), 100);
    EXPECT_FALSE(sum->HasSubStats());
    EXPECT_TRUE(sum->SubStats().empty());

    const auto max = MakeMax(7);
    for (std::int32_t value : {-3, 4, 9}) {
        max->AddSubStat(Int(value));
    }
    max->RemoveAllSubStats();
    // The emptied table still counts as one, so the maximum starts from 0 and does not return to
    // its own 7.
    EXPECT_EQ(max->Value(), 0);

    const auto min = MakeMin(7);
    const IStatPtr five = Int(5);
    min->AddSubStat(five);
    min->RemoveSubStat(five);
    // Likewise the minimum over an emptied table finds no candidate and reads the largest int
    // instead of 7.
    EXPECT_EQ(min->Value(), kIntMax);
}

TEST(Stat, StringStatsConcatenateWithTheSpacerBeforeEveryPartAfterTheFirstText) {
    struct Case {
        const char* what;
        std::string own;
        std::string spacer;
        std::vector<std::string> subStats;
        std::string expected;
    } cases[] = {
        {"no spacer before the first part of an empty own text", "", ", ", {"a", "b"}, "a, b"},
        {"an empty part still gets its spacer", "x", ", ", {"", "b"}, "x, , b"},
        {"the default spacer is empty", "x", "", {"", "b"}, "xb"},
        {"without sub-stats the own text", "x", ", ", {}, "x"},
    };
    for (const Case& c : cases) {
        const auto stat = Text(c.own);
        // The setter is skipped when a case has no spacer, so that case runs on the default of an
        // untouched stat.
        if (!c.spacer.empty()) {
            stat->SetConcatenationSpacer(c.spacer);
        }
        for (const std::string& text : c.subStats) {
            stat->AddSubStat(Text(text));
        }
        // For the own text x with an empty part and b, the steps give "x", then "x, ", then "x, ,
        // b". The spacer depends on there being text in front, not on the part that follows.
        EXPECT_EQ(stat->Value(), c.expected) << c.what;
    }
}

TEST(Stat, KeyStatsJoinTheirSubStatKeys) {
    // The own key comes first and the sub-stat's key is appended below it.
    const auto damage = std::make_shared<StatKey>(Key("Type"), Key("Damage"));
    damage->AddSubStat(std::make_shared<StatKey>(Key("Type"), Key("Level1")));
    EXPECT_EQ(damage->Value().FullPath(), "Damage.Level1");

    const auto empty = std::make_shared<StatKey>(Key("Type"), Key(""));
    empty->AddSubStat(std::make_shared<StatKey>(Key("Type"), Key("Level1")));
    EXPECT_EQ(empty->Value().FullPath(), "Level1");
}

TEST(Stat, SubStatsEnumerateInInsertionOrderAndNewOnesTakeTheMostRecentlyFreedPlace) {
    const auto joined = Text("");
    // Joining strings makes the order of enumeration visible in the value.
    joined->SetConcatenationSpacer(",");
    const IStatPtr a = Text("a");
    const IStatPtr b = Text("b");
    const IStatPtr c = Text("c");
    for (const IStatPtr& stat : {a, b, c}) {
        joined->AddSubStat(stat);
    }
    EXPECT_EQ(joined->Value(), "a,b,c");

    // The place of b, in the middle, becomes free and d moves into it, so the order is a, d, c and
    // not a, c, d.
    joined->RemoveSubStat(b);
    joined->AddSubStat(Text("d"));
    EXPECT_EQ(joined->Value(), "a,d,c");

    // Places are reused last freed, first taken. The place of c was freed after that of a, so e
    // goes to the end and f to the front. Code that relies on insertion order can do so only while
    // nothing has been removed.
    joined->RemoveSubStat(a);
    joined->RemoveSubStat(c);
    joined->AddSubStat(Text("e"));  // takes c's place, the most recently freed
    joined->AddSubStat(Text("f"));  // takes a's place
    EXPECT_EQ(joined->Value(), "f,d,e");
    ASSERT_EQ(joined->SubStats().size(), 3u);
}

TEST(Stat, SetsCompareWithTheOwnValueNotTheCombinedOne) {
    Recorder recorder;
    const auto stat = MakeSum(5);
    stat->AddSubStat(Int(3));
    recorder.Listen(*stat);
    ASSERT_EQ(stat->Value(), 8);

    // The stat already reads 5 + 3 = 8, but its own value is 5, so this is a real change: the own
    // value becomes 8 and the combined one 11.
    stat->SetValue(8);
    EXPECT_EQ(recorder.Count(), 1u);
    EXPECT_EQ(recorder.ValueAt<std::int32_t>(0), 11);
    EXPECT_EQ(stat->Value(), 11);

    // Now the own value is 8 already, so nothing is sent. Neither the boxed int 8 nor a boxed
    // float of 8 gets through TrySetValue.
    stat->SetValue(8);
    EXPECT_FALSE(stat->TrySetValue(Box(8)));
    EXPECT_FALSE(stat->TrySetValue(Box(8.0F)));
    EXPECT_EQ(recorder.Count(), 1u);

    EXPECT_TRUE(stat->TrySetValue(Box(5)));
    EXPECT_EQ(stat->Value(), 8);
    EXPECT_EQ(recorder.Count(), 2u);
}

TEST(Stat, AddingNothingSucceedsWithoutMakingTheTable) {
    const auto max = MakeMax(7);
    // Null counts as success but must not create the table; with an empty table the maximum would
    // read 0 instead of its own 7.
    EXPECT_TRUE(max->AddSubStat(nullptr));
    EXPECT_EQ(max->Value(), 7);
    EXPECT_FALSE(max->HasSubStats());
}

TEST(Stat, AddingASubStatTwiceWarnsAndCountsItOnce) {
    const auto sum = MakeSum(1);
    const IStatPtr two = Int(2);
    EXPECT_TRUE(sum->AddSubStat(two));
    // The same object is refused the second time, so the sum stays at 1 + 2 = 3.
    EXPECT_FALSE(sum->AddSubStat(two));
    EXPECT_TRUE(LogHasExactly("cant add to StatInt sub stat StatInt is allready existing"));
    EXPECT_EQ(sum->Value(), 3);
    EXPECT_EQ(sum->SubStats().size(), 1u);

    // Another stat with the same id is another sub-stat.
    EXPECT_TRUE(sum->AddSubStat(Int(2)));
    EXPECT_EQ(sum->Value(), 5);
}

TEST(Stat, RemovingAStatThatIsNoSubStatWarnsAndReturnsFalse) {
    // No sub-stat was ever added here, so removal has to manage without a table.
    const auto withoutTable = Text("x");
    EXPECT_FALSE(withoutTable->RemoveSubStat(Int(1)));
    EXPECT_TRUE(LogHasExactly("cant remove from StatString sub stat StatInt was never added"));

    testsupport::ClearEngineLog();
    const auto sum = MakeSum(1);
    sum->AddSubStat(Int(2));
    // A new stat with the same id and value is still not the one that was added. Sub-stats are
    // told apart as objects.
    EXPECT_FALSE(sum->RemoveSubStat(Int(2)));
    EXPECT_TRUE(LogHasExactly("cant remove from StatInt sub stat StatInt was never added"));
    EXPECT_EQ(sum->Value(), 3);
}

TEST(Stat, AStatRefusesItselfAndItsAncestorsAsSubStats) {
    const auto top = MakeSum(1);
    const auto middle = MakeSum(10);
    const auto bottom = MakeSum(100);
    ASSERT_TRUE(top->AddSubStat(middle));
    ASSERT_TRUE(middle->AddSubStat(bottom));

    struct Case {
        const char* what;
        std::shared_ptr<StatInt> parent;
        IStatPtr subStat;
    } cases[] = {
        {"itself", top, top},
        {"its parent", bottom, middle},
        {"its grandparent", bottom, top},
    };
    for (const Case& c : cases) {
        testsupport::ClearEngineLog();
        // Taking in itself or an ancestor would close a circle, and reading the value or passing
        // on a change would then never end. The parents are therefore checked at each level, not
        // just the nearest one.
        EXPECT_FALSE(c.parent->AddSubStat(c.subStat)) << c.what;
        EXPECT_TRUE(testsupport::EngineLogContains("it is the stat itself or one of its parents"))
            << c.what;
    }
    // With all three refused, the chain still reads 1 + 10 + 100 = 111.
    EXPECT_EQ(top->Value(), 111);
    EXPECT_FALSE(bottom->HasSubStats());

    // A stat shared below two parents is no cycle.
    const auto shared = MakeSum(1000);
    EXPECT_TRUE(middle->AddSubStat(shared));
    EXPECT_TRUE(top->AddSubStat(shared));
    // The shared stat counts once on each path: middle reads 10 + 100 + 1000 = 1110, and top adds
    // its own 1 and the direct 1000 to reach 2111.
    EXPECT_EQ(top->Value(), 2111);
}

TEST(Stat, AChangeBelowReachesEveryAncestorEachCarryingItsCombinedValue) {
    Recorder onTop;
    Recorder onMiddle;
    Recorder onBottom;
    const auto top = MakeSum(1);
    const auto middle = MakeSum(10);
    const auto bottom = MakeSum(100);
    top->AddSubStat(middle);
    middle->AddSubStat(bottom);
    onTop.Listen(*top);
    onMiddle.Listen(*middle);
    onBottom.Listen(*bottom);

    // Each level recomputes before it reports: bottom sends 200, middle 10 + 200 = 210 and top 1 +
    // 210 = 211, each exactly once.
    bottom->SetValue(200);
    ASSERT_EQ(onTop.Count(), 1u);
    ASSERT_EQ(onMiddle.Count(), 1u);
    ASSERT_EQ(onBottom.Count(), 1u);
    EXPECT_EQ(onTop.ValueAt<std::int32_t>(0), 211);
    EXPECT_EQ(onMiddle.ValueAt<std::int32_t>(0), 210);
    EXPECT_EQ(onBottom.ValueAt<std::int32_t>(0), 200);
}

TEST(Stat, AStatNobodyListensToMakesNoChangeArgument) {
    // Counts the reads of its value: every change argument reads it once.
    class CountingStat : public StatInt {
    public:
        using StatInt::StatInt;
        [[nodiscard]] std::int32_t Value() const override {
            ++reads;
            return StatInt::Value();
        }
        // Mutable because Value is const but has to count its calls.
        mutable int reads = 0;
    };
    const auto top = MakeSum(1);
    const auto middle = MakeSum(10);
    const auto leaf = std::make_shared<CountingStat>(Key("Value"), 100);
    top->AddSubStat(middle);
    middle->AddSubStat(leaf);
    // Building the chain may have read the value already, so the count starts afresh here.
    leaf->reads = 0;

    leaf->SetValue(200);
    // The leaf's and the middle's arguments read the leaf; the top makes none.
    EXPECT_EQ(leaf->reads, 2);

    Recorder recorder;
    recorder.Listen(*top);
    leaf->reads = 0;
    leaf->SetValue(300);
    // With a listener on top, its argument is made too, and computing its value reads down through
    // the middle to the leaf. That is the third read.
    EXPECT_EQ(leaf->reads, 3);
    EXPECT_EQ(recorder.Count(), 1u);
}

TEST(Stat, AddingRemovingAndClearingSubStatsEmitTheParentsChange) {
    Recorder recorder;
    const auto stat = MakeSum(100);
    const auto sub = Int(100);
    recorder.Listen(*stat);

    stat->SetValue(200);
    EXPECT_EQ(recorder.Count(), 1u);
    stat->AddSubStat(sub);
    EXPECT_EQ(recorder.Count(), 2u);
    sub->SetValue(200);
    EXPECT_EQ(recorder.Count(), 3u);
    // The own value is 200 by now and the sub-stat has just gone to 200, which makes 400.
    EXPECT_EQ(recorder.ValueAt<std::int32_t>(2), 400);
    stat->RemoveSubStat(sub);
    EXPECT_EQ(recorder.Count(), 4u);
    // The table is already empty but exists, so clearing it still sends a change. A stat that
    // never had a table stays quiet.
    stat->RemoveAllSubStats();
    EXPECT_EQ(recorder.Count(), 5u);

    // A removed sub-stat no longer reaches the parent.
    sub->SetValue(300);
    EXPECT_EQ(recorder.Count(), 5u);
}

TEST(Stat, ClearingAStatThatNeverHadSubStatsEmitsNothing) {
    Recorder recorder;
    const auto stat = MakeSum(1);
    recorder.Listen(*stat);
    stat->RemoveAllSubStats();
    EXPECT_EQ(recorder.Count(), 0u);
}

TEST(Stat, ChangeArgumentsNameTheOwnerAsSender) {
    Recorder recorder;
    // Any signal publisher can be an owner. These two serve only for their addresses, which the
    // sender is compared with.
    kel::basic::Signal owner;
    kel::basic::Signal other;
    const auto stat = std::make_shared<StatInt>(Key("Value"), 1, &owner);
    recorder.Listen(*stat);

    stat->SetValue(2);
    EXPECT_EQ(recorder.arguments.at(0)->Sender(), &owner);
    // The sender is the owner at the time of each change, so a new owner shows up from the next
    // argument on, and a stat without an owner sends null.
    stat->Owned(&other);
    EXPECT_EQ(stat->Owner(), &other);
    stat->SetValue(3);
    EXPECT_EQ(recorder.arguments.at(1)->Sender(), &other);
    stat->Owned(nullptr);
    stat->SetValue(4);
    EXPECT_EQ(recorder.arguments.at(2)->Sender(), nullptr);
}

TEST(Stat, AParentThatGoesAwayLeavesNoSlotInItsSubStats) {
    const auto sub = Int(1);
    {
        const auto parent = MakeSum(1);
        parent->AddSubStat(sub);
        // The one slot is the parent's link to its sub-stat.
        EXPECT_EQ(sub->SlotCount(), 1u);
    }
    // The sub-stat outlives its parent, so the parent has to take its slot out when it goes. A
    // slot left behind would be called by the next SetValue with its parent gone.
    EXPECT_EQ(sub->SlotCount(), 0u);
    sub->SetValue(2);
    EXPECT_EQ(sub->Value(), 2);
}

TEST(Stat, ReadingASubStatOfAnotherFamilyThrows) {
    const auto sum = MakeSum(1);
    // Adding does not compare the families of the two stats. The mismatch comes out only when the
    // sum reads the text as an integer, and then as an exception.
    EXPECT_TRUE(sum->AddSubStat(Text("a")));
    EXPECT_THROW((void)sum->Value(), PropertyTypeError);

    // A plain stat does not combine, so it reads its own value.
    const auto plain = std::make_shared<Stat<float>>(Key("Speed"), 1.5F);
    EXPECT_TRUE(plain->AddSubStat(Text("a")));
    EXPECT_EQ(plain->Value(), 1.5F);
}

TEST(Stat, TypeKeysNameTheKind) {
    struct Case {
        IStatPtr stat;
        const char* expected;
    } cases[] = {
        {Int(1), "StatInt"},
        {MakeMax(1), "StatInt"},
        {MakeMin(1), "StatInt"},
        {Text("a"), "StatString"},
        {std::make_shared<StatKey>(Key("Type"), Key("a")), "StatKey"},
        {std::make_shared<Stat<float>>(Key("Speed"), 1.0F), "Stat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.stat->Type().Type().FullPath(), c.expected);
        EXPECT_EQ(c.stat->Type().ObjectName().FullPath(), std::string("Noname.") + c.expected);
    }
}

TEST(Stat, TheStatInterfaceAndThePropertyAreTheSameObject) {
    const auto stat = Int(4);
    const IStatPtr asStat = stat;
    const kel::basic::IPropertyPtr asProperty = asStat->AsProperty();
    // The two pointers have different static types, so the comparison goes through the identity of
    // the object behind them.
    EXPECT_EQ(kel::basic::ObjectIdentity(asProperty.get()), kel::basic::ObjectIdentity(stat.get()));
    // Equal counts show that both pointers share one ownership record. A second, separate record
    // would lead to the stat being deleted twice.
    EXPECT_EQ(asProperty.use_count(), stat.use_count());
    EXPECT_EQ(asStat->Id(), Key("Value"));
    EXPECT_EQ(asStat->ValueObject(), Box(4));
    EXPECT_TRUE(asStat->GetValueType() == kel::RuntimeType::Of<std::int32_t>());
}
