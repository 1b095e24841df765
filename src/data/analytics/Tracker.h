#pragma once
// Tracker: reports what the player does (scene changes, selections, confirmations,
// removals, saves, performed actions, requests). Each report goes, depending on two
// process-wide switches, as an event to the engine's analytics service and as an
// information line in the log. At start analytics is off and verbose logging is on, so
// every report becomes a log line and no event is sent.
//
// Event fields carry the full paths of the key arguments, in the order the operation
// lists them; log texts print keys as their full paths. Main thread only.

#include "core/structure/Key.h"

namespace kel::analytics {

class Tracker {
public:
    // How much a report matters; taken by every operation and used by none.
    enum class Priority : int {
        Verbose = -10000,
        Low = -1000,
        Normal = 0,
        High = 1000,
        Important = 10000,
    };

    Tracker() = delete;

    // Whether reports are sent as analytics events (false at start).
    [[nodiscard]] static bool Analytics() noexcept;
    static void SetAnalytics(bool a_on) noexcept;
    // Whether reports are written as log lines (true at start).
    [[nodiscard]] static bool VerboseLogging() noexcept;
    static void SetVerboseLogging(bool a_on) noexcept;

    // A scene was shown (pushed or put in place of another), coming from another scene.
    static void ShowScene(const structure::Key& a_scene, const structure::Key& a_fromScene,
                          Priority a_priority = Priority::Normal);
    // A scene was closed.
    static void CloseScene(const structure::Key& a_scene, Priority a_priority = Priority::Normal);
    // Something of a category was selected.
    static void Select(const structure::Key& a_category, const structure::Key& a_selection,
                       Priority a_priority = Priority::Normal);
    // Something of a category was confirmed.
    static void Confirm(const structure::Key& a_category, const structure::Key& a_confirmed,
                        Priority a_priority = Priority::Normal);
    // Something of a category was removed.
    static void Remove(const structure::Key& a_category, const structure::Key& a_removed,
                       Priority a_priority = Priority::Normal);
    // A UI message of a namespace was shown in a category.
    static void UIMessage(const structure::Key& a_category, const structure::Key& a_messageId,
                          const structure::Key& a_namespace,
                          Priority a_priority = Priority::Normal);
    // Something of a category was saved.
    static void Persist(const structure::Key& a_category, const structure::Key& a_saved,
                        Priority a_priority = Priority::Normal);
    // Something of a category performs an action from a start on a target.
    static void Perform(const structure::Key& a_category, const structure::Key& a_start,
                        const structure::Key& a_target, const structure::Key& a_performing,
                        Priority a_priority = Priority::Normal);
    // A request of a category was made.
    static void Request(const structure::Key& a_category, Priority a_priority = Priority::Normal);
};

}  // namespace kel::analytics
