/*
 * Turns each report into up to two outputs, an analytics call and a log line, each behind its own
 * file-level switch. The operations pair their keys with fixed field names and hand them to
 * SendEvent, then pass the same keys to LogLine. The two switches are read separately on every
 * report, so a change takes effect from the next one and either output works without the other.
 */
#include "data/analytics/Tracker.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/Analytics.h"

namespace kel::analytics {

using structure::Key;

namespace {

bool s_analytics = false;
bool s_verboseLogging = true;

// Keeps the order of the list. The pointers are dereferenced unchecked, so they must not be null;
// the operations pass addresses of their own reference parameters, which outlive the call.
platform::AnalyticsFields Fields(
    std::initializer_list<std::pair<const char*, const Key*>> a_fields) {
    platform::AnalyticsFields fields;
    fields.reserve(a_fields.size());
    for (const auto& [name, key] : a_fields) {
        fields.emplace_back(name, key->FullPath());
    }
    return fields;
}

// The key paths are built inside the test, so with analytics off a report costs no field list.
void SendEvent(const char* a_eventName,
               std::initializer_list<std::pair<const char*, const Key*>> a_fields) {
    if (s_analytics) {
        platform::AnalyticsCustomEvent(a_eventName, Fields(a_fields));
    }
}

// Formatting also waits for the switch; the arguments travel as references until then, so a
// silenced line builds no text.
template <class... Args>
void LogLine(const char* a_tag, const char* a_format, const Args&... a_arguments) {
    if (s_verboseLogging) {
        debug::Logger::Log(a_tag, Format(a_format, a_arguments...));
    }
}

}  // namespace

bool Tracker::Analytics() noexcept {
    return s_analytics;
}
void Tracker::SetAnalytics(bool a_on) noexcept {
    s_analytics = a_on;
}
bool Tracker::VerboseLogging() noexcept {
    return s_verboseLogging;
}
void Tracker::SetVerboseLogging(bool a_on) noexcept {
    s_verboseLogging = a_on;
}

// Bypasses SendEvent because a scene change is a screen visit, not a custom event: the new scene
// is the visit's subject and only the previous one becomes a field.
void Tracker::ShowScene(const Key& a_scene, const Key& a_fromScene, Priority) {
    if (s_analytics) {
        platform::AnalyticsScreenVisit(a_scene.FullPath(), Fields({{"from_screen", &a_fromScene}}));
    }
    // The arguments run opposite to the parameters: {0} is the scene left and {1} the scene shown.
    LogLine("ShowScene", "Scene transition from {0} to {1}", a_fromScene, a_scene);
}

void Tracker::CloseScene(const Key& a_scene, Priority) {
    SendEvent("close_scene", {{"close_screen", &a_scene}});
    LogLine("CloseScene", "Scene {0} closed", a_scene);
}

void Tracker::Select(const Key& a_category, const Key& a_selection, Priority) {
    SendEvent("select_item", {{"category", &a_category}, {"item", &a_selection}});
    LogLine("Select", "{0} : {1} was selected", a_category, a_selection);
}

void Tracker::Confirm(const Key& a_category, const Key& a_confirmed, Priority) {
    SendEvent("confirm_item", {{"category", &a_category}, {"confirmed", &a_confirmed}});
    LogLine("Confirm", "{0} : {1} was confirmed", a_category, a_confirmed);
}

void Tracker::Remove(const Key& a_category, const Key& a_removed, Priority) {
    SendEvent("remove_item", {{"category", &a_category}, {"removed", &a_removed}});
    LogLine("Remove", "{0} : {1} was removed", a_category, a_removed);
}

void Tracker::UIMessage(const Key& a_category, const Key& a_messageId, const Key& a_namespace,
                        Priority) {
    SendEvent("ui_message",
              {{"category", &a_category}, {"message", &a_messageId}, {"namespace", &a_namespace}});
    LogLine("UIMessage", "{0} : UI message: {1} namespace: {2}", a_category, a_messageId,
            a_namespace);
}

void Tracker::Persist(const Key& a_category, const Key& a_saved, Priority) {
    SendEvent("persist_item", {{"category", &a_category}, {"persist", &a_saved}});
    LogLine("Persist", "{0} : {1} was saved", a_category, a_saved);
}

// With the event name shared, only the fields tell the two apart: a selection carries "item",
// while this carries "start", "target" and "performs". The log tag is shared as well.
void Tracker::Perform(const Key& a_category, const Key& a_start, const Key& a_target,
                      const Key& a_performing, Priority) {
    // Sent under the same event name as a selection.
    SendEvent("select_item", {{"category", &a_category},
                              {"start", &a_start},
                              {"target", &a_target},
                              {"performs", &a_performing}});
    LogLine("Select", "{0} : {1} performs {2} on {3}", a_category, a_start, a_target, a_performing);
}

void Tracker::Request(const Key& a_category, Priority) {
    SendEvent("request", {{"category", &a_category}});
    LogLine("Request", "{0} : Request", a_category);
}

}  // namespace kel::analytics
