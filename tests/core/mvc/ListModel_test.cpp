/*
 * Checks a list model whose entries are found by a table id of column and row, along with the ids
 * and the single entries. Insert takes a caller's id, while Append picks the next free column and
 * returns its id for later Assign, Remove and lookups. Every successful change sends one signal
 * that carries its kind, the entry and the model; a refused one changes nothing. The fixture
 * connects its recorder before any entry exists, so its indexes count from the first change.
 */
#include "core/mvc/ListModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/ObjectMocks.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/ModelSignalParameter.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatTestSupport.h"

using kel::basic::KObject;
using kel::mvc::ListModel;
using kel::mvc::MakeTableId;
using kel::mvc::ModelSignalParameter;
using kel::mvc::TableId;
using kel::mvc::TableIdPtr;
using kel::mvc::WritableModelEntry;
using kel::structure::Key;
using stattest::LogHasExactly;
using stattest::Recorder;

// The kinds of values the models carry compile into models.
template class kel::mvc::ListModel<std::string>;
// An explicit instantiation compiles all member functions of the class, even those no test calls,
// so one that does not fit this value type breaks the build here.
template class kel::mvc::ListModel<kel::mvc::KComponentPtr>;

namespace {

using Value = std::shared_ptr<int>;
using Change = ModelSignalParameter<TableIdPtr, Value>;

// Reads the numbers behind the pointers in model order, so tests can compare contents and not
// addresses. A null pointer shows up as -1.
std::vector<int> Contents(const ListModel<Value>& a_model) {
    std::vector<int> contents;
    for (const Value& value : a_model.Values()) {
        contents.push_back(value != nullptr ? *value : -1);
    }
    return contents;
}

// A list model of shared ints with a recorder on its ChangedSignal.
struct Fixture {
    // Declared first and so destroyed last: members go in reverse order, which keeps the recorder
    // and the subscriber in place while the model is released.
    Recorder changes;
    std::shared_ptr<objecttest::MockKObject> subscriber = KObject::Make<objecttest::MockKObject>();
    std::shared_ptr<ListModel<Value>> model = KObject::Make<ListModel<Value>>();
    Fixture() {
        model->Connect(subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, changes.Slot());
    }
    // Gives the recorded argument as a typed change; an index past the last signal makes at()
    // throw.
    [[nodiscard]] const Change& ChangeAt(std::size_t a_index) const {
        const auto* change = dynamic_cast<const Change*>(changes.arguments.at(a_index).get());
        EXPECT_NE(change, nullptr);
        return *change;
    }
};

}  // namespace

TEST(TableId, TheKeyEqualityHashAndTextFollowColumnAndRow) {
    // The column comes first in the constructor and in the key, but the text names the row first.
    const TableId id(2, 0);
    EXPECT_EQ(id.Id().FullPath(), "TableId_2.0");
    EXPECT_EQ(id.ToString(), "Row: 0 Column: 2 Role: TableId_2.0");
    // Through the base type the same object prints only its key, so the static type decides which
    // text appears.
    EXPECT_EQ(static_cast<const kel::basic::IncrementalId&>(id).ToString(), "TableId_2.0");
    EXPECT_EQ(TableId(1, 4).ToString(), "Row: 4 Column: 1 Role: TableId_1.4");
    EXPECT_EQ(id.Column(), 2);
    EXPECT_EQ(id.Row(), 0);
    // The row is 0 when left out.
    EXPECT_EQ(TableId(3).Id().FullPath(), "TableId_3.0");

    const TableId same(2, 0);
    const TableId swapped(0, 2);
    // The key has the same text, but the object is no table id, so it does not count as equal.
    const kel::basic::IncrementalId plain(Key("TableId_2.0"));
    EXPECT_TRUE(id.Equals(&same));
    EXPECT_FALSE(id.Equals(&swapped));
    EXPECT_FALSE(id.Equals(&plain));
    EXPECT_FALSE(id.Equals(nullptr));
    EXPECT_EQ(id.GetHashCode(), same.GetHashCode());

    const TableId wide(33, 0);
    // Column and row set how far the key's hash is shifted. Shifting a 32-bit value by 32 or more
    // is undefined in C++, so the distance has to wrap: column 33 and row 0 shift by 33 - 32 = 1.
    EXPECT_EQ(wide.GetHashCode(), static_cast<std::uint32_t>(wide.Id().Hash() << 1));
    const TableId both(1, 2);
    // Both numbers count: column 1 and row 2 shift by 3.
    EXPECT_EQ(both.GetHashCode(), static_cast<std::uint32_t>(both.Id().Hash() << 3));
}

TEST(ListModel, AppendNumbersEntriesByColumnAndAnnouncesAnInsert) {
    Fixture f;
    std::vector<TableIdPtr> ids;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(f.model->Append(std::make_shared<int>(i)));
    }
    EXPECT_EQ(ids[0]->Id().FullPath(), "TableId_0.0");
    EXPECT_EQ(ids[1]->Id().FullPath(), "TableId_1.0");
    EXPECT_EQ(ids[2]->Id().FullPath(), "TableId_2.0");
    // Appending extends a single row, so three entries make three columns and one row.
    EXPECT_EQ(f.model->ColumnCount(), 3);
    EXPECT_EQ(f.model->RowCount(), 1);
    EXPECT_EQ(Contents(*f.model), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(f.model->Entrys().size(), 3u);
    EXPECT_TRUE(f.model->Entrys()[1]->ModelId()->Equals(ids[1].get()));

    ASSERT_EQ(f.changes.Count(), 3u);
    const Change& change = f.ChangeAt(2);
    // Append announces itself as an Insert, so a listener that waits for the Append kind would
    // miss it.
    EXPECT_EQ(change.SignalType(), kel::mvc::Keys::Model().Insert);
    EXPECT_EQ(*change.Entry()->Value(), 2);
    EXPECT_EQ(change.Model(), f.model.get());
    EXPECT_EQ(change.Sender(), static_cast<kel::basic::ISignalPublisher*>(f.model.get()));
}

TEST(ListModel, InsertRefusesAnIdHeldAlreadyNoIdAndNoValue) {
    Fixture f;
    const Value first = std::make_shared<int>(1);
    EXPECT_TRUE(f.model->Insert(MakeTableId(5), first));
    ASSERT_EQ(f.changes.Count(), 1u);
    EXPECT_EQ(f.ChangeAt(0).SignalType(), kel::mvc::Keys::Model().Insert);

    // Each case breaks one condition of Insert. With no id the message has nothing to print in its
    // place, which leaves two spaces after "insert".
    struct Case {
        const char* what;
        TableIdPtr id;
        Value value;
        const char* message;
    } cases[] = {
        {"an id held already", MakeTableId(5), std::make_shared<int>(2),
         "cant insert Row: 0 Column: 5 Role: TableId_5.0 wrong a_id or not found"},
        {"no value", MakeTableId(6), nullptr,
         "cant insert Row: 0 Column: 6 Role: TableId_6.0 wrong a_id or not found"},
        {"no id", nullptr, std::make_shared<int>(2), "cant insert  wrong a_id or not found"},
    };
    for (const Case& c : cases) {
        testsupport::ClearEngineLog();
        EXPECT_FALSE(f.model->Insert(c.id, c.value)) << c.what;
        EXPECT_TRUE(LogHasExactly(c.message)) << c.what;
    }
    // The one signal is from the successful insert; the refusals sent none.
    EXPECT_EQ(f.changes.Count(), 1u);
    // The id is a new object, so entries are found by equal column and row, not by pointer.
    EXPECT_EQ(f.model->Value(MakeTableId(5)), first);
    EXPECT_EQ(f.model->Values().size(), 1u);
}

TEST(ListModel, AssignReplacesTheValueInPlaceUnlessItIsTheVeryObjectHeld) {
    Fixture f;
    const Value first = std::make_shared<int>(1);
    const TableIdPtr a = f.model->Append(first);
    f.model->Append(std::make_shared<int>(2));
    Recorder onEntry;
    // Taken before the change, to show later that Assign keeps the entry and swaps only its value.
    const auto entry = f.model->Position(a);
    entry->Connect(f.subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, onEntry.Slot());
    const std::size_t before = f.changes.Count();

    // False here means the value is the very object held. An unknown id and a null value give
    // false as well, as the end of this test shows.
    EXPECT_FALSE(f.model->Assign(a, first));
    EXPECT_EQ(f.changes.Count(), before);
    EXPECT_EQ(onEntry.Count(), 0u);

    // One assignment is announced twice, by the entry to its own listeners and by the model to
    // those of the list. The first value becomes 7 and the order stays.
    EXPECT_TRUE(f.model->Assign(MakeTableId(0), std::make_shared<int>(7)));
    EXPECT_EQ(Contents(*f.model), (std::vector<int>{7, 2}));
    EXPECT_EQ(onEntry.Count(), 1u);
    ASSERT_EQ(f.changes.Count(), before + 1);
    EXPECT_EQ(f.ChangeAt(before).SignalType(), kel::mvc::Keys::Model().Assign);
    EXPECT_EQ(f.ChangeAt(before).Entry(), entry);

    testsupport::ClearEngineLog();
    EXPECT_FALSE(f.model->Assign(MakeTableId(9), std::make_shared<int>(1)));
    EXPECT_TRUE(LogHasExactly("cant update TableId_9.0 wrong a_id or not found"));
    EXPECT_FALSE(f.model->Assign(a, nullptr));
    EXPECT_EQ(f.changes.Count(), before + 1);
}

TEST(ListModel, RemoveDropsTheEntryAndItsValueAndAnnouncesIt) {
    Fixture f;
    f.model->Append(std::make_shared<int>(0));
    const TableIdPtr middle = f.model->Append(std::make_shared<int>(1));
    f.model->Append(std::make_shared<int>(2));
    // Fetched before the removal, because the model cannot find the entry afterwards; the signal
    // still carries it.
    const auto entry = f.model->Position(middle);

    EXPECT_TRUE(f.model->Remove(MakeTableId(1)));
    EXPECT_EQ(Contents(*f.model), (std::vector<int>{0, 2}));
    EXPECT_EQ(f.model->Entrys().size(), 2u);
    const Change& change = f.ChangeAt(f.changes.Count() - 1);
    EXPECT_EQ(change.SignalType(), kel::mvc::Keys::Model().Remove);
    EXPECT_EQ(change.Entry(), entry);

    testsupport::ClearEngineLog();
    // The caller's id outlives its entry, so using it again is refused and logged like an unknown
    // one.
    EXPECT_FALSE(f.model->Remove(middle));
    EXPECT_TRUE(LogHasExactly("cant remove TableId_1.0 wrong a_id or not found"));
    EXPECT_FALSE(f.model->Remove(nullptr));
    EXPECT_TRUE(LogHasExactly("cant remove  wrong a_id or not found"));
}

TEST(ListModel, RemovingOneOfTwoEqualValuesKeepsTheOtherEntrysValue) {
    auto model = KObject::Make<ListModel<int>>();
    const TableIdPtr first = model->Append(5);
    model->Append(6);
    const TableIdPtr third = model->Append(5);
    EXPECT_TRUE(model->Remove(third));
    // Removal goes by entry: dropping the first value equal to 5 would have left 6, 5.
    EXPECT_EQ(model->Values(), (std::vector<int>{5, 6}));
    // The first id still reaches the first value, so entries and values stay matched after the
    // removal.
    EXPECT_TRUE(model->Assign(first, 4));
    EXPECT_EQ(model->Values(), (std::vector<int>{4, 6}));
}

TEST(ListModel, AppendTakesTheColumnAfterTheHighestHeld) {
    struct Case {
        const char* what;
        std::vector<int> inserted;  // columns inserted before, in order
        std::vector<int> removed;   // columns removed then
        int appended;               // the column Append takes
    } cases[] = {
        {"an empty model", {}, {}, 0},
        {"after a middle entry went", {0, 1, 2}, {1}, 3},
        {"after the first two went", {0, 1, 2}, {0, 1}, 3},
        {"after the last went", {0, 1, 2}, {2}, 2},
        {"after a caller's numbering", {5}, {}, 6},
        {"after the largest column there is", {0, 2147483647}, {}, 2},
    };
    // The next column comes from the highest one held, not from the count: with 0 and 2 left the
    // count is 2, which is taken, so Append uses 3. After the largest int one more would overflow;
    // with two entries held, column 2 is expected instead.
    for (const Case& c : cases) {
        auto model = KObject::Make<ListModel<int>>();
        for (const int column : c.inserted) {
            model->Insert(MakeTableId(column), column);
        }
        for (const int column : c.removed) {
            model->Remove(MakeTableId(column));
        }
        const std::vector<int> before = model->Values();
        const TableIdPtr added = model->Append(-1);
        EXPECT_EQ(added->Column(), c.appended) << c.what;
        EXPECT_EQ(added->Row(), 0) << c.what;
        std::vector<int> expected = before;
        // Whatever column it gets, the new value goes to the end of the list.
        expected.push_back(-1);
        EXPECT_EQ(model->Values(), expected) << c.what;
        EXPECT_EQ(model->Value(added), -1) << c.what;
    }
    auto rows = KObject::Make<ListModel<int>>();
    rows->Insert(MakeTableId(4, 2), 42);
    // An entry in another row counts too: column 4 in row 2 makes the next column 5.
    EXPECT_EQ(rows->Append(1)->Column(), 5);
}

TEST(ListModel, LookupsOfAnIdNotHeldLogAndGiveNothing) {
    auto model = KObject::Make<ListModel<Value>>();
    EXPECT_EQ(model->Position(MakeTableId(1)), nullptr);
    EXPECT_TRUE(LogHasExactly("cant find position for TableId_1.0 wrong a_id or not found"));
    EXPECT_EQ(model->Value(MakeTableId(1)), nullptr);
    // A failed Value logs the same words as a failed Assign, so the log alone does not tell them
    // apart.
    EXPECT_TRUE(LogHasExactly("cant update TableId_1.0 wrong a_id or not found"));
    // The type key differs from the class name, so comparisons have to use this text.
    EXPECT_EQ(model->Type().Type(), Key("EntryLinksListModel"));
}

TEST(WritableModelEntry, AssigningTheObjectHeldReturnsFalseAndEmitsNothing) {
    Recorder onEntry;
    auto subscriber = KObject::Make<objecttest::MockKObject>();
    const Value held = std::make_shared<int>(1);
    auto entry = KObject::Make<WritableModelEntry<TableIdPtr, Value>>(MakeTableId(0), held);
    entry->Connect(subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, onEntry.Slot());

    EXPECT_FALSE(entry->Assign(held));
    EXPECT_EQ(onEntry.Count(), 0u);
    // This pointer holds an equal number but is another object, so it counts as a change.
    EXPECT_TRUE(entry->Assign(std::make_shared<int>(1)));
    ASSERT_EQ(onEntry.Count(), 1u);
    EXPECT_EQ(onEntry.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(entry.get()));
    EXPECT_EQ(entry->Type().Type(), Key("ModelEntry"));
}
