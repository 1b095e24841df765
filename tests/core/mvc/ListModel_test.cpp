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
template class kel::mvc::ListModel<kel::mvc::KComponentPtr>;

namespace {

using Value = std::shared_ptr<int>;
using Change = ModelSignalParameter<TableIdPtr, Value>;

std::vector<int> Contents(const ListModel<Value>& a_model) {
    std::vector<int> contents;
    for (const Value& value : a_model.Values()) {
        contents.push_back(value != nullptr ? *value : -1);
    }
    return contents;
}

// A list model of shared ints with a recorder on its ChangedSignal.
struct Fixture {
    Recorder changes;
    std::shared_ptr<objecttest::MockKObject> subscriber = KObject::Make<objecttest::MockKObject>();
    std::shared_ptr<ListModel<Value>> model = KObject::Make<ListModel<Value>>();
    Fixture() {
        model->Connect(subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, changes.Slot());
    }
    [[nodiscard]] const Change& ChangeAt(std::size_t a_index) const {
        const auto* change = dynamic_cast<const Change*>(changes.arguments.at(a_index).get());
        EXPECT_NE(change, nullptr);
        return *change;
    }
};

}  // namespace

TEST(TableId, TheKeyEqualityHashAndTextFollowColumnAndRow) {
    const TableId id(2, 0);
    EXPECT_EQ(id.Id().FullPath(), "TableId_2.0");
    EXPECT_EQ(id.ToString(), "TableId_2.0");
    EXPECT_EQ(id.Column(), 2);
    EXPECT_EQ(id.Row(), 0);
    EXPECT_EQ(TableId(3).Id().FullPath(), "TableId_3.0");

    const TableId same(2, 0);
    const TableId swapped(0, 2);
    const kel::basic::IncrementalId plain(Key("TableId_2.0"));
    EXPECT_TRUE(id.Equals(&same));
    EXPECT_FALSE(id.Equals(&swapped));
    EXPECT_FALSE(id.Equals(&plain));
    EXPECT_FALSE(id.Equals(nullptr));
    EXPECT_EQ(id.GetHashCode(), same.GetHashCode());

    const TableId wide(33, 0);
    EXPECT_EQ(wide.GetHashCode(), static_cast<std::uint32_t>(wide.Id().Hash() << 1));
    const TableId both(1, 2);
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
    EXPECT_EQ(f.model->ColumnCount(), 3);
    EXPECT_EQ(Contents(*f.model), (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(f.model->Entrys().size(), 3u);
    EXPECT_TRUE(f.model->Entrys()[1]->ModelId()->Equals(ids[1].get()));

    ASSERT_EQ(f.changes.Count(), 3u);
    const Change& change = f.ChangeAt(2);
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

    struct Case {
        const char* what;
        TableIdPtr id;
        Value value;
        const char* message;
    } cases[] = {
        {"an id held already", MakeTableId(5), std::make_shared<int>(2),
         "cant insert TableId_5.0 wrong a_id or not found"},
        {"no value", MakeTableId(6), nullptr, "cant insert TableId_6.0 wrong a_id or not found"},
        {"no id", nullptr, std::make_shared<int>(2), "cant insert  wrong a_id or not found"},
    };
    for (const Case& c : cases) {
        testsupport::ClearEngineLog();
        EXPECT_FALSE(f.model->Insert(c.id, c.value)) << c.what;
        EXPECT_TRUE(LogHasExactly(c.message)) << c.what;
    }
    EXPECT_EQ(f.changes.Count(), 1u);
    EXPECT_EQ(f.model->Value(MakeTableId(5)), first);
    EXPECT_EQ(f.model->Values().size(), 1u);
}

TEST(ListModel, AssignReplacesTheValueInPlaceUnlessItIsTheVeryObjectHeld) {
    Fixture f;
    const Value first = std::make_shared<int>(1);
    const TableIdPtr a = f.model->Append(first);
    f.model->Append(std::make_shared<int>(2));
    Recorder onEntry;
    const auto entry = f.model->Position(a);
    entry->Connect(f.subscriber.get(), kel::basic::Keys::Signal().ChangedSignal, onEntry.Slot());
    const std::size_t before = f.changes.Count();

    EXPECT_FALSE(f.model->Assign(a, first));
    EXPECT_EQ(f.changes.Count(), before);
    EXPECT_EQ(onEntry.Count(), 0u);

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
    const auto entry = f.model->Position(middle);

    EXPECT_TRUE(f.model->Remove(MakeTableId(1)));
    EXPECT_EQ(Contents(*f.model), (std::vector<int>{0, 2}));
    EXPECT_EQ(f.model->Entrys().size(), 2u);
    const Change& change = f.ChangeAt(f.changes.Count() - 1);
    EXPECT_EQ(change.SignalType(), kel::mvc::Keys::Model().Remove);
    EXPECT_EQ(change.Entry(), entry);

    testsupport::ClearEngineLog();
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
    EXPECT_EQ(model->Values(), (std::vector<int>{5, 6}));
    EXPECT_TRUE(model->Assign(first, 4));
    EXPECT_EQ(model->Values(), (std::vector<int>{4, 6}));
}

TEST(ListModel, AppendAfterARemovalNeitherReplacesNorDuplicatesAHeldEntry) {
    auto model = KObject::Make<ListModel<int>>();
    model->Append(0);
    const TableIdPtr middle = model->Append(1);
    model->Append(2);
    model->Remove(middle);

    const TableIdPtr added = model->Append(3);
    EXPECT_EQ(added->Id().FullPath(), "TableId_3.0");
    EXPECT_EQ(model->Values(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(model->Value(MakeTableId(2)), 2);
    EXPECT_EQ(model->Value(added), 3);
}

TEST(ListModel, LookupsOfAnIdNotHeldLogAndGiveNothing) {
    auto model = KObject::Make<ListModel<Value>>();
    EXPECT_EQ(model->Position(MakeTableId(1)), nullptr);
    EXPECT_TRUE(LogHasExactly("cant find position for TableId_1.0 wrong a_id or not found"));
    EXPECT_EQ(model->Value(MakeTableId(1)), nullptr);
    EXPECT_TRUE(LogHasExactly("cant update TableId_1.0 wrong a_id or not found"));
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
    EXPECT_TRUE(entry->Assign(std::make_shared<int>(1)));
    ASSERT_EQ(onEntry.Count(), 1u);
    EXPECT_EQ(onEntry.arguments[0]->Sender(),
              static_cast<kel::basic::ISignalPublisher*>(entry.get()));
    EXPECT_EQ(entry->Type().Type(), Key("ModelEntry"));
}
