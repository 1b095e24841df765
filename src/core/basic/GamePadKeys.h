#pragma once
// GamePadKeys: the key tables of gamepad input: the controls (Input) and what happened to
// them (Signal). Plain keys, made on first use.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic {

struct GamePadKeys {
    struct InputKeys {
        structure::Key XButton{"X_Button"};
        structure::Key CircleButton{"Circle_Button"};
        structure::Key R1Button{"R1Button"};
        structure::Key L1Button{"L1Button"};
        structure::Key RightArrow{"RightArrow"};
        structure::Key LeftArrow{"LeftArrow"};
        structure::Key UpArrow{"UpArrow"};
        structure::Key DownArrow{"DownArrow"};
    };
    struct SignalKeys {
        structure::Key Clicked{"Clicked"};
        structure::Key Pressed{"Pressed"};
        structure::Key Released{"Released"};
    };

    static const InputKeys& Input();
    static const SignalKeys& Signal();
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::GamePadKeys, "KEL.Lib.Basic.GamePadKeys")
