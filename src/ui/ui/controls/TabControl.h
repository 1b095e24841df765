#pragma once
// TabControl: one tab: a selectable item whose Label (built with the tab's own id, so the
// two are Id-equal siblings) shows the tab's name.

#include <memory>

#include "core/structure/Key.h"
#include "ui/ui/Label.h"
#include "ui/ui/SelectableItem.h"

namespace kel::ui::controls {

class TabControl : public SelectableItem {
public:
    explicit TabControl(structure::Key a_id);

    [[nodiscard]] const LabelPtr& Label() const noexcept { return m_label; }

private:
    LabelPtr m_label;
};

using TabControlPtr = std::shared_ptr<TabControl>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::TabControl, "KEL.Lib.UI.Controls.TabControl")
