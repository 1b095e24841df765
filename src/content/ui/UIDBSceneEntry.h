#pragma once
// UIDBSceneEntry: the entry of the scene "UIDB", which the main scene pushes additively at
// every start; the scene carries the colour holders the colour table fills itself from. Its
// load is complete at once; unloading, hiding and showing do nothing.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::ui {

class UIDBSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "UIDB".
    static const kel::structure::Key& kUIDB();

    [[nodiscard]] kel::structure::Key Id() const override { return kUIDB(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}
};

}  // namespace vandrel::ui

KEL_TYPE_NAME(vandrel::ui::UIDBSceneEntry, "KEL.Game.Vandrel.UI.UIDBSceneEntry")
