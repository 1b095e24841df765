/*
 * Checks a filter that copies passing entries from a source model to a target and then follows the
 * source's signals. Construction fills the target; after that each appended, inserted, assigned or
 * removed entry is passed on if its value passes the predicate. Copies keep the source's ids,
 * which is how later changes find them. Some tests use a real list model, others a scripted one
 * that lets them choose the id and the kind of signal.
 */
#include "core/mvc/ModelFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ModelMocks.h"
#include "core/basic/KObject.h"
#include "core/mvc/ListModel.h"

using kel::basic::KObject;
using kel::mvc::ListModel;
using kel::mvc::MakeTableId;
using kel::mvc::ModelFilter;
using kel::mvc::TableIdPtr;
using modeltest::ScriptedModel;

namespace {

using Filter = ModelFilter<TableIdPtr, int>;

bool IsEven(const int& a_value) {
    return a_value % 2 == 0;
}

// Works on a copy, so the caller's values keep their order.
std::vector<int> Sorted(std::vector<int> a_values) {
    std::sort(a_values.begin(), a_values.end());
    return a_values;
}

// The target's value under the column of row 0, or -1 when none is held.
int TargetAt(const ListModel<int>& a_target, int a_column) {
    // Walking the entries avoids the model's own lookup, which logs when an id is not held.
    for (const auto& entry : a_target.Entrys()) {
        if (entry->ModelId()->Equals(MakeTableId(a_column).get())) {
            return entry->Value();
        }
    }
    return -1;
}

}  // namespace

TEST(ModelFilter, FollowsAListModelAndResynchronisesWithANewPredicate) {
    auto source = KObject::Make<ListModel<int>>();
    for (int value : {1, 2, 3, 4}) {
        source->Append(value);
    }
    auto target = KObject::Make<ListModel<int>>();
    // The source has 1 to 4 in columns 0 to 3. Only 2 and 4 pass, and they keep columns 1 and 3,
    // so the target has gaps.
    auto filter = KObject::Make<Filter>(source, target, IsEven);
    EXPECT_EQ(target->Values(), (std::vector<int>{2, 4}));
    EXPECT_EQ(TargetAt(*target, 1), 2);
    EXPECT_EQ(TargetAt(*target, 3), 4);

    const TableIdPtr six = source->Append(6);
    source->Append(7);
    EXPECT_EQ(target->Values(), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(TargetAt(*target, six->Column()), 6);

    // The source now holds 1, 2, 3, 4, 6 and 7. The new predicate takes 2 out of column 1 and
    // brings in 3 and 7. The values are sorted because their order after this is not part of the
    // check.
    filter->Filter([](const int& a_value) { return a_value > 2; });
    EXPECT_EQ(Sorted(target->Values()), (std::vector<int>{3, 4, 6, 7}));
    EXPECT_EQ(TargetAt(*target, 1), -1);
    EXPECT_EQ(TargetAt(*target, 2), 3);
    EXPECT_EQ(TargetAt(*target, 5), 7);
}

TEST(ModelFilter, AnAppendedEntryKeepsItsSourceIdSoLaterChangesFindIt) {
    auto source = KObject::Make<ScriptedModel>();
    auto target = KObject::Make<ListModel<int>>();
    target->Append(100);  // the target's own entry takes column 0
    auto filter = KObject::Make<Filter>(source, target, IsEven);
    const auto& kinds = kel::mvc::Keys::Model();

    // Had the filter called the target's own Append, the value would have landed in column 1 and
    // the later changes to column 7 would have missed it.
    source->Add(MakeTableId(7), 2, kinds.Append);
    EXPECT_EQ(TargetAt(*target, 7), 2);
    source->Add(MakeTableId(8), 3, kinds.Append);
    EXPECT_EQ(TargetAt(*target, 8), -1);

    source->Assign(MakeTableId(7), 4);
    EXPECT_EQ(TargetAt(*target, 7), 4);
    source->Remove(MakeTableId(7));
    EXPECT_EQ(TargetAt(*target, 7), -1);
    // The target's own entry has an id the source never used, so it is left alone.
    EXPECT_EQ(target->Values(), (std::vector<int>{100}));
}

TEST(ModelFilter, AssignmentsAndRemovalsPassOnlyForPassingValues) {
    auto source = KObject::Make<ScriptedModel>();
    const auto& kinds = kel::mvc::Keys::Model();
    source->Add(MakeTableId(0), 2, kinds.Insert);
    source->Add(MakeTableId(1), 4, kinds.Insert);
    auto target = KObject::Make<ListModel<int>>();
    auto filter = KObject::Make<Filter>(source, target, IsEven);

    source->Assign(MakeTableId(0), 6);
    EXPECT_EQ(TargetAt(*target, 0), 6);
    // A value that fails leaves the target's entry as it was.
    source->Assign(MakeTableId(0), 5);
    // From here the two differ: the source holds 5 in column 0 and the target still 6.
    EXPECT_EQ(TargetAt(*target, 0), 6);
    // So does the removal of an entry whose value fails.
    source->Remove(MakeTableId(0));
    // The removal was judged by 5, the value the source held last, and not by the 6 in the target.
    EXPECT_EQ(TargetAt(*target, 0), 6);

    source->Remove(MakeTableId(1));
    EXPECT_EQ(TargetAt(*target, 1), -1);
    // Without an argument the filter runs again with the predicate it has. The source is empty by
    // now, so nothing in it refers to column 0 and the 6 stays.
    filter->Filter();
    EXPECT_EQ(target->Values(), (std::vector<int>{6}));
}

TEST(ModelFilter, OtherKindsAndOtherArgumentsAreIgnored) {
    auto source = KObject::Make<ScriptedModel>();
    const auto& kinds = kel::mvc::Keys::Model();
    auto target = KObject::Make<ListModel<int>>();
    auto filter = KObject::Make<Filter>(source, target, IsEven);
    // Both values are even and would pass, so it is the kind of signal that keeps them out. Add is
    // a kind apart from Append.
    source->Add(MakeTableId(0), 2, kinds.Data);
    source->Add(MakeTableId(1), 4, kinds.Add);
    source->EmitPlain();
    EXPECT_TRUE(target->Values().empty());
}

TEST(ModelFilter, FillingDoesNotEmptyTheTargetAndNoPredicatePassesEverything) {
    auto source = KObject::Make<ListModel<int>>();
    source->Append(1);
    source->Append(2);
    auto target = KObject::Make<ListModel<int>>();
    // Column 10 lies clear of the source's columns 0 and 1, so the copies join this entry without
    // a clash of ids.
    target->Insert(MakeTableId(10), 9);
    auto filter = KObject::Make<Filter>(source, target, Filter::Predicate());
    EXPECT_EQ(target->Values(), (std::vector<int>{9, 1, 2}));
}

TEST(ModelFilter, AFilterThatGoesAwayStopsFollowing) {
    auto source = KObject::Make<ListModel<int>>();
    auto target = KObject::Make<ListModel<int>>();
    {
        // The inner block ends the filter's life between the two appends, so 2 is copied and 4 is
        // not.
        auto filter = KObject::Make<Filter>(source, target, IsEven);
        source->Append(2);
    }
    source->Append(4);
    EXPECT_EQ(target->Values(), (std::vector<int>{2}));
    // The source keeps no record of the connection, so it will not signal a filter that is gone.
    EXPECT_TRUE(source->PublishingBookkeeper().IsEmpty());
}

TEST(ModelFilter, TheTypeIsModelFilter) {
    auto source = KObject::Make<ListModel<int>>();
    auto filter = KObject::Make<Filter>(source, KObject::Make<ListModel<int>>(), IsEven);
    EXPECT_EQ(filter->Type().Type(), kel::structure::Key("ModelFilter"));
}
