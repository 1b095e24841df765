#pragma once
// DefaultButtons: the standard looks of the headquarters' buttons. Each operation sets, in
// this order, the text of the button's label to the translation of its text key (namespace
// "UI"), the button's icon to the icon of its key (none when that icon is not registered) and
// the button's colour key. The texts are looked up when the operation runs.
//
//   delete  "Button.Delete"  "UI.Delete"  "Color.Red"
//   detail  "Button.Detail"  "UI.Detail"  "Color.Green"
//   modify  "Button.Modify"  "UI.Modify"  "Color.Yellow"
//   mount   "Button.Mount"   "UI.Mount"   "Color.Yellow"
//   select  "Button.Select"  "UI.Mount"   "Color.Yellow"  (the mount icon)

#include "ui/ui/GraphicalTextButton.h"

namespace vandrel::ui {

class DefaultButtons {
public:
    DefaultButtons() = delete;

    static void ConfigureDeleteButton(kel::ui::GraphicalTextButton& a_button);
    static void ConfigureDetailButton(kel::ui::GraphicalTextButton& a_button);
    static void ConfigureModifyButton(kel::ui::GraphicalTextButton& a_button);
    static void ConfigureMountButton(kel::ui::GraphicalTextButton& a_button);
    static void ConfigureSelectButton(kel::ui::GraphicalTextButton& a_button);
};

}  // namespace vandrel::ui
