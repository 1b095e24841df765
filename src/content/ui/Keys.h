#pragma once
// Vandrel.UI.Keys: the game's UI vocabulary: the resource keys of card pictures, UI templates,
// message types, dialog and button templates and icons; the message areas of the UI
// services; the colour names of the colour table. Namespace-less keys whose names are their
// literals, dots included. Mission icons are Resources().Mission joined with a mission type or
// outcome key (Key::operator+): "Mission.Story".

#include "core/structure/Key.h"

namespace vandrel::ui {

struct Keys {
    struct ResourceKeys {
        kel::structure::Key CardImage{"UI.Card.Image"};
        kel::structure::Key CardAbilityImage{"UI.Card.Ability.Image"};
        kel::structure::Key UI{"UI"};
        kel::structure::Key Canvas{"Canvas"};
        kel::structure::Key MessageWarning{"Message.Warning"};
        kel::structure::Key MessageError{"Message.Error"};
        kel::structure::Key DialogApplyRevert{"Dialog.ApplyRevert"};
        kel::structure::Key DialogOkay{"Dialog.Ok"};
        kel::structure::Key DialogTextInput{"Dialog.TextInput"};
        kel::structure::Key ButtonCircleSpacer{"Button.Circle.Spacer"};
        kel::structure::Key ButtonCircle{"Button.Circle"};
        kel::structure::Key ButtonQuad{"Button.Quad"};
        kel::structure::Key UIDelete{"UI.Delete"};
        kel::structure::Key UIAdd{"UI.Add"};
        kel::structure::Key UISave{"UI.Save"};
        kel::structure::Key UIError{"UI.Error"};
        kel::structure::Key UIDetail{"UI.Detail"};
        kel::structure::Key UIMount{"UI.Mount"};
        kel::structure::Key UIModify{"UI.Modify"};
        kel::structure::Key UIEmpty{"UI.Empty"};
        kel::structure::Key UIProceed{"UI.Proceed"};
        kel::structure::Key UIBuildUnit{"UI.BuildUnit"};
        kel::structure::Key UIMove{"UI.Move"};
        kel::structure::Key UIAbility{"UI.Ability"};
        kel::structure::Key UIAttack{"UI.Attack"};
        kel::structure::Key Mission{"Mission"};
    };
    struct MessageAreaKeys {
        kel::structure::Key MainMessageArea{"MainMessageArea"};
        kel::structure::Key DialogArea{"DialogArea"};
        kel::structure::Key MostTopArea{"MostTopArea"};
        kel::structure::Key ButtonArea{"ButtonArea"};
    };
    // The colour values come from the colour table's scene data.
    struct ColorKeys {
        kel::structure::Key GrayScaleSelected{"GrayScale.Selected"};
        kel::structure::Key GrayScaleUnselected{"GrayScale.Unselected"};
        kel::structure::Key Black{"Color.Black"};
        kel::structure::Key Red{"Color.Red"};
        kel::structure::Key Yellow{"Color.Yellow"};
        kel::structure::Key Green{"Color.Green"};
        kel::structure::Key Cyan{"Color.Cyan"};
        kel::structure::Key Magenta{"Color.Magenta"};
        kel::structure::Key Orange{"Color.Orange"};
    };

    static const ResourceKeys& Resources();
    static const MessageAreaKeys& MessageArea();
    static const ColorKeys& Colors();
};

}  // namespace vandrel::ui
