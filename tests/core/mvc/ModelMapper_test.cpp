/*
 * Checks a mapper that keeps a target model filled with converted values of a source model. It
 * converts what the source holds when it is built and then follows additions, assignments and
 * removals under the source's ids. A counting converter shows how often a value is really
 * converted.
 */
#include "core/mvc/ModelMapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelMocks.h"
#include "core/basic/KObject.h"
#include "core/mvc/ListModel.h"

using kel::basic::KObject;
using kel::mvc::ListModel;
using kel::mvc::MakeTableId;
using kel::mvc::ModelMapper;
using kel::mvc::TableIdPtr;
using modeltest::ScriptedModel;

namespace {

using Mapper = ModelMapper<TableIdPtr, int, std::string>;

// Maps numbers to their text and counts the calls.
struct ToText {
    int calls = 0;
    // The returned function keeps a pointer to this object, so the object must outlive the mapper.
    // The tests declare it first, which makes it the last local destroyed.
    Mapper::Function Function() {
        return [this](const int& a_value) {
            ++calls;
            return std::to_string(a_value);
        };
    }
};

std::string TargetAt(const ListModel<std::string>& a_target, int a_column) {
    for (const auto& entry : a_target.Entrys()) {
        if (entry->ModelId()->Equals(MakeTableId(a_column).get())) {
            return entry->Value();
        }
    }
    // No number converts to this text, so it cannot be mistaken for a value.
    return "none";
}

}  // namespace

TEST(ModelMapper, FillsTheTargetWithOneConvertedValuePerEntryAndFollowsRemovals) {
    ToText toText;
    auto source = KObject::Make<ListModel<int>>();
    for (int value : {1, 2, 3}) {
        source->Append(value);
    }
    auto target = KObject::Make<ListModel<std::string>>();
    auto mapper = KObject::Make<Mapper>(source, target, toText.Function());
    EXPECT_EQ(target->Values(), (std::vector<std::string>{"1", "2", "3"}));
    // Filling converts each entry once.
    EXPECT_EQ(toText.calls, 3);

    source->Remove(MakeTableId(1));
    EXPECT_EQ(target->Values(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(TargetAt(*target, 1), "none");

    source->Append(4);
    source->Assign(MakeTableId(0), 10);
    EXPECT_EQ(TargetAt(*target, 0), "10");
    // Three from the fill, one for the append and one for the assignment; the removal needs no
    // conversion.
    EXPECT_EQ(toText.calls, 5);
    // The type key is not the class name.
    EXPECT_EQ(mapper->Type().Type(), kel::structure::Key("ModelBridge"));
}

TEST(ModelMapper, AnAppendedEntryKeepsItsSourceIdSoLaterChangesFindIt) {
    ToText toText;
    auto source = KObject::Make<ScriptedModel>();
    auto target = KObject::Make<ListModel<std::string>>();
    target->Append("own");  // the target's own entry takes column 0
    auto mapper = KObject::Make<Mapper>(source, target, toText.Function());
    const auto& kinds = kel::mvc::Keys::Model();

    source->Add(MakeTableId(5), 1, kinds.Append);
    // The target's Append would have chosen column 1; keeping 5 lets the next two changes reach
    // the entry.
    EXPECT_EQ(TargetAt(*target, 5), "1");
    source->Assign(MakeTableId(5), 2);
    EXPECT_EQ(TargetAt(*target, 5), "2");
    source->Remove(MakeTableId(5));
    EXPECT_EQ(target->Values(), (std::vector<std::string>{"own"}));

    source->Add(MakeTableId(6), 3, kinds.Data);
    source->EmitPlain();
    EXPECT_EQ(target->Values(), (std::vector<std::string>{"own"}));
    // Only the addition and the assignment were converted; ignored signals do not even reach the
    // function.
    EXPECT_EQ(toText.calls, 2);
}
