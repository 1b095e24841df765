// The news ticker's line of texts with its separators, and the call-out's (Spec) two properties,
// whose start position is what starts a drawing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/control/Spec.h"
#include "content/ui/control/Ticker.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::ui::control::Spec;
using vandrel::ui::control::Ticker;

// Runs short lists of steps on a new ticker for each case and compares the final line and the
// number of changes signalled, then checks how the call-out makes and writes its two properties.
// Adding appends to the ticker's line as it stands, while a removal builds the line anew from the
// added texts. In the call-out the label is written before the start position, because a change of
// the position is what a view answers by drawing.
TEST(Ticker, EveryTextFollowsTheSeparatorAndARemovalRebuildsTheLine) {
    using Step = std::function<void(Ticker&)>;
    const auto add = [](const char* a_text) {
        // Only the pointer is captured, which is enough because the texts are string literals and
        // outlive the steps.
        return Step([a_text](Ticker& a_t) { a_t.AddText(a_text); });
    };
    const auto remove = [](const char* a_text) {
        return Step([a_text](Ticker& a_t) { a_t.RemoveText(a_text); });
    };
    const auto set = [](const char* a_text) {
        return Step([a_text](Ticker& a_t) { a_t.SetText(a_text); });
    };
    // A removal that finds nothing signals nothing: A, B and the failed removal of C make 2
    // changes. SetText replaces the line without joining the texts, so "News +++ A" becomes ""
    // once A is removed, after 3 changes.
    const struct {
        std::vector<Step> steps;
        const char* text;
        std::size_t changes;
    } cases[] = {
        {{add("A"), add("B")}, " +++ A +++ B", 2},
        {{add("A"), add("B"), remove("A")}, " +++ B", 3},
        {{add("A"), add("B"), remove("C")}, " +++ A +++ B", 2},  // not among the texts
        {{add("A"), add("A"), remove("A")}, " +++ A", 3},        // one copy is kept
        {{add("A"), remove("A")}, "", 2},
        {{add("B"), add("A"), add("B"), remove("B")}, " +++ A +++ B", 4},  // the first one goes
        {{set("News"), add("A")}, "News +++ A", 2},
        {{set("News"), add("A"), remove("A")}, "", 3},  // rebuilt from the texts alone
    };
    for (const auto& c : cases) {
        const auto ticker = KObject::Make<Ticker>(Key("Ticker"));
        auto listener = uitest::MakeListener();
        // Listens before the first step, so that every change is counted.
        listener->Listen(*ticker, Key("TickerText"));
        for (const Step& step : c.steps) {
            step(*ticker);
        }
        EXPECT_EQ(ticker->Text(), c.text);
        EXPECT_EQ(listener->Count("TickerText"), c.changes) << c.text;
    }
}

TEST(Spec, InitSpecMakesTheLabelAndStartPositionOnce) {
    const auto callOut = KObject::Make<Spec>(Key("Spec"));
    EXPECT_FALSE(callOut->HasProperty(Key("Label")));
    EXPECT_FALSE(callOut->HasProperty(Key("StartPos")));
    callOut->InitSpec();
    const auto label = callOut->Property(Key("Label"));
    // Empties the log, so that what is read below comes from the second InitSpec alone.
    testsupport::ClearEngineLog();
    callOut->InitSpec();
    EXPECT_TRUE(testsupport::EngineLog().empty());  // no refused second property
    EXPECT_EQ(callOut->Property(Key("Label")), label);
    EXPECT_TRUE(callOut->HasProperty(Key("StartPos")));
    EXPECT_EQ(callOut->Label(), "");
    EXPECT_EQ(callOut->StartPos(), platform::Vector3{});
}

TEST(Spec, DrawingSetsTheLabelFirstAndTheSamePositionStartsNoNewDrawing) {
    const auto callOut = KObject::Make<Spec>(Key("Spec"));
    // Makes the two properties first, so that the listener has something to listen to.
    callOut->InitSpec();
    auto view = uitest::MakeListener();
    view->Listen(*callOut, {Key("Label"), Key("StartPos")});

    callOut->DrawSpec({1.0F, 2.0F, 0.0F}, "Armor");
    // The other order would let a view start drawing with the label of the call before.
    EXPECT_EQ(view->Keys(), (std::vector<std::string>{"Label", "StartPos"}));
    view->Clear();
    callOut->DrawSpec({1.0F, 2.0F, 0.0F}, "Damage");
    // The label changes from "Armor" to "Damage" and is signalled; the position is equal to the
    // old one and is not.
    EXPECT_EQ(view->Keys(), (std::vector<std::string>{"Label"}));
    EXPECT_EQ(callOut->Label(), "Damage");
    EXPECT_EQ(callOut->StartPos(), (platform::Vector3{1.0F, 2.0F, 0.0F}));
}

TEST(Spec, ADrawingBeforeTheViewBindsIsKept) {
    const auto callOut = KObject::Make<Spec>(Key("Spec"));
    callOut->DrawSpec({0.0F, 5.0F, 0.0F}, "Range");
    // InitSpec must leave existing values alone: resetting them here would lose a drawing
    // requested before there was a view.
    callOut->InitSpec();  // the view binds
    EXPECT_EQ(callOut->Label(), "Range");
    EXPECT_EQ(callOut->StartPos(), (platform::Vector3{0.0F, 5.0F, 0.0F}));
}

}  // namespace
