// The event tracker: each operation's event, fields, log tag and text, under the two
// switches.

#include "data/analytics/Tracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataTestSupport.h"
#include "platform/Analytics.h"

namespace {

using kel::analytics::Tracker;
using kel::structure::Key;
using platform::AnalyticsFields;

// Records every event it is sent.
class RecordingAnalytics final : public platform::IAnalyticsService {
public:
    struct Event {
        // Tells the two calls of the service apart: true for ScreenVisit, false for CustomEvent.
        bool screenVisit;
        std::string name;
        AnalyticsFields fields;
    };

    // Setting a service gives back the one before it, which the destructor puts in place again.
    // Recorders that overlap must therefore go in the reverse order of their making.
    RecordingAnalytics() : m_previous(platform::SetAnalyticsService(this)) {}
    ~RecordingAnalytics() override { platform::SetAnalyticsService(m_previous); }

    void ScreenVisit(std::string_view a_screenName, const AnalyticsFields& a_fields) override {
        // The name is copied into a string, because the view need not stay valid after the call.
        events.push_back({true, std::string(a_screenName), a_fields});
    }
    void CustomEvent(std::string_view a_eventName, const AnalyticsFields& a_fields) override {
        events.push_back({false, std::string(a_eventName), a_fields});
    }

    std::vector<Event> events;

private:
    platform::IAnalyticsService* m_previous;
};

class TrackerTest : public ::testing::Test {
protected:
    // The switches are static and outlive a test, so they go back to the state that the first test
    // expects: analytics off, verbose logging on. This body runs before the members are destroyed,
    // so the recorder is still in place.
    ~TrackerTest() override {
        Tracker::SetAnalytics(false);
        Tracker::SetVerboseLogging(true);
    }
    RecordingAnalytics m_analytics;
    const Key m_deck{"Deck"};
    // The second argument is the namespace, so the full path is "Council.Armatus", which is what
    // the events and log lines show.
    const Key m_armatus{"Armatus", Key("Council")};
    const Key m_lectus{"Lectus", Key("Vuzu")};
    const Key m_map{"MissionMap"};
};

TEST_F(TrackerTest, AtStartAReportIsALogLineAndNoEvent) {
    EXPECT_FALSE(Tracker::Analytics());
    EXPECT_TRUE(Tracker::VerboseLogging());
    // This key has no namespace, so the line says "Armatus" and not "Council.Armatus".
    Tracker::Select(m_deck, Key("Armatus"));
    EXPECT_TRUE(m_analytics.events.empty());
    EXPECT_EQ(datatest::LogLines("Log", "Select", "Deck : Armatus was selected"), 1U);
}

TEST_F(TrackerTest, EachOperationSendsItsEventAndLogsItsLine) {
    // One report and all that it must cause: the event with its fields, and the log line split
    // into tag and text.
    struct Case {
        const char* operation;
        std::function<void()> report;
        bool screenVisit;
        std::string event;
        AnalyticsFields fields;
        std::string tag;
        std::string text;
    };
    // The reports capture these by reference, so they have to run before the test body ends.
    const Key& deck = m_deck;
    const Key& armatus = m_armatus;
    const Key& lectus = m_lectus;
    const Key& map = m_map;
    // ShowScene is the one screen visit, and its event is named after the scene shown; the others
    // are custom events with fixed names. Select(deck, armatus), for example, sends "select_item"
    // with category "Deck" and item "Council.Armatus", and logs "Deck : Council.Armatus was
    // selected" under the tag "Select".
    const std::vector<Case> cases = {
        {"ShowScene",
         [&] { Tracker::ShowScene(map, Key("Main")); },
         true,
         "MissionMap",
         {{"from_screen", "Main"}},
         "ShowScene",
         "Scene transition from Main to MissionMap"},
        {"CloseScene",
         [&] { Tracker::CloseScene(map, Tracker::Priority::High); },
         false,
         "close_scene",
         {{"close_screen", "MissionMap"}},
         "CloseScene",
         "Scene MissionMap closed"},
        {"Select",
         [&] { Tracker::Select(deck, armatus); },
         false,
         "select_item",
         {{"category", "Deck"}, {"item", "Council.Armatus"}},
         "Select",
         "Deck : Council.Armatus was selected"},
        {"Confirm",
         [&] { Tracker::Confirm(deck, armatus); },
         false,
         "confirm_item",
         {{"category", "Deck"}, {"confirmed", "Council.Armatus"}},
         "Confirm",
         "Deck : Council.Armatus was confirmed"},
        {"Remove",
         [&] { Tracker::Remove(deck, lectus); },
         false,
         "remove_item",
         {{"category", "Deck"}, {"removed", "Vuzu.Lectus"}},
         "Remove",
         "Deck : Vuzu.Lectus was removed"},
        {"UIMessage",
         [&] { Tracker::UIMessage(deck, Key("Full"), Key("Dialog")); },
         false,
         "ui_message",
         {{"category", "Deck"}, {"message", "Full"}, {"namespace", "Dialog"}},
         "UIMessage",
         "Deck : UI message: Full namespace: Dialog"},
        {"Persist",
         [&] { Tracker::Persist(deck, armatus, Tracker::Priority::Verbose); },
         false,
         "persist_item",
         {{"category", "Deck"}, {"persist", "Council.Armatus"}},
         "Persist",
         "Deck : Council.Armatus was saved"},
        {"Perform",
         [&] { Tracker::Perform(Key("Ability"), armatus, lectus, Key("Heal")); },
         false,
         "select_item",
         {{"category", "Ability"},
          {"start", "Council.Armatus"},
          {"target", "Vuzu.Lectus"},
          {"performs", "Heal"}},
         "Select",
         "Ability : Council.Armatus performs Vuzu.Lectus on Heal"},
        {"Request",
         [&] { Tracker::Request(Key("BuildMode")); },
         false,
         "request",
         {{"category", "BuildMode"}},
         "Request",
         "BuildMode : Request"},
    };
    // Off by default, so without this call the reports would only be logged and the recorder would
    // stay empty.
    Tracker::SetAnalytics(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Emptied for each case, so that a size of one means one event from this report alone.
        m_analytics.events.clear();
        c.report();
        // Stops the test on a wrong count, since the next line reads the first event.
        ASSERT_EQ(m_analytics.events.size(), 1U);
        const RecordingAnalytics::Event& event = m_analytics.events[0];
        EXPECT_EQ(event.screenVisit, c.screenVisit);
        EXPECT_EQ(event.name, c.event);
        // Compares the whole set, so a missing or an extra field fails as well as a wrong value.
        EXPECT_EQ(event.fields, c.fields);
        // The log is not emptied between cases. The count is still one, because the tag and the
        // whole text must match to the end of the line, and no two cases share both.
        EXPECT_EQ(datatest::LogLines("Log", c.tag, c.text), 1U);
    }
}

// Covers both kinds of event, a custom one and a screen visit, so neither may get past the
// switches.
TEST_F(TrackerTest, WithBothSwitchesOffAReportHasNoEffect) {
    Tracker::SetAnalytics(false);
    Tracker::SetVerboseLogging(false);
    Tracker::Select(m_deck, m_armatus);
    Tracker::ShowScene(m_map, Key("Main"));
    EXPECT_TRUE(m_analytics.events.empty());
    // Searches for a part of the text at any level, so a report logged under another tag or level
    // would be found too. It needs a log without lines from the other tests, which write the same
    // names.
    EXPECT_EQ(datatest::LogLinesContaining("Armatus"), 0U);
    EXPECT_EQ(datatest::LogLinesContaining("Scene transition"), 0U);
}

}  // namespace
