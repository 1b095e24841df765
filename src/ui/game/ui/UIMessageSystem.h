#pragma once
// UIMessageSystem: shows translated one-line messages (the game's errors and warnings) on the
// show system's canvas. Each message type names a template whose copy carries a label view;
// every show takes a copy of its own, so several messages can be up at once. A shown message
// stays until something returns it; a flashed one returns itself after some seconds of scaled
// game time (its label switched off, the copy back in its pool). None of the shows gives a
// handle.
//
// A show whose area or template is missing shows nothing after the show system's assertions;
// a copy without a label view is logged and returned at once. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/ui/Label.h"

namespace kel::game::ui {

class UIMessageSystem : public structure::SingletonGlobalBehavior<UIMessageSystem> {
public:
    UIMessageSystem() = default;

    // The tag of the system's log lines.
    static constexpr const char* kTag = "UIMessageSystem";

    // Remembers the main area and the category and loads the template of every message type
    // through the show system; what it returns completes once every load has.
    std::shared_ptr<basic::ICompleteable> Init(const structure::Key& a_mainMessageArea,
                                               const structure::Key& a_uiResourceCategory,
                                               const std::vector<structure::Key>& a_messageTypes);

    // Shows the text of the message id in the namespace, in the main area, until returned.
    void ShowMainMessage(const structure::Key& a_type, const structure::Key& a_messageId,
                         const structure::Key& a_namespace);
    // The same in the given area.
    void ShowMessage(const structure::Key& a_area, const structure::Key& a_type,
                     const structure::Key& a_messageId, const structure::Key& a_namespace);
    // Shows the message in the main area and returns it after a_autoReturnIn seconds of scaled
    // time; 0 or less keeps it, as ShowMainMessage.
    void FlashMainMessage(const structure::Key& a_type, const structure::Key& a_messageId,
                          const structure::Key& a_namespace, float a_autoReturnIn);
    // The same in the given area.
    void FlashMessage(const structure::Key& a_area, const structure::Key& a_type,
                      const structure::Key& a_messageId, const structure::Key& a_namespace,
                      float a_autoReturnIn);

private:
    void show(const structure::Key& a_area, const structure::Key& a_type,
              const structure::Key& a_messageId, const structure::Key& a_namespace,
              float a_autoReturnIn);
    // Waits, then switches the label off and returns the copy, unless the copy was shown anew
    // since (its last show is no longer a_show).
    platform::Routine autoReturn(platform::Ref<structure::engine::SceneObjectPoolEntry> a_copy,
                                 std::weak_ptr<kel::ui::Label> a_label, std::uint64_t a_show,
                                 double a_seconds);

    structure::Key m_mainMessageArea;
    structure::Key m_category;
    // The last show of every copy shown so far.
    std::unordered_map<const structure::engine::SceneObjectPoolEntry*, std::uint64_t> m_lastShow;
    std::uint64_t m_shows = 0;
};

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::UIMessageSystem, "KEL.Lib.Game.UI.UIMessageSystem")
