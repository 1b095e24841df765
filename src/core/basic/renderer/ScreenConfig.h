#pragma once
// ScreenConfig: screen-specific keys. The orientation is read from the engine's screen at
// every call: "Landscape" when it is wider than high, else "Portrait" (a square screen is
// portrait); the input type is always "Touch".

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::basic::renderer {

class ScreenConfig {
public:
    // The key table ScreenConfig.Keys (plain keys, made on first use).
    struct ScreenKeys {
        structure::Key Portrait{"Portrait"};
        structure::Key Landscape{"Landscape"};
        structure::Key Touch{"Touch"};
        structure::Key Mouse{"Mouse"};
    };
    static const ScreenKeys& Keys();

    ScreenConfig() = delete;

    // Landscape when the screen is wider than high, else Portrait.
    [[nodiscard]] static structure::Key Orientation();
    // Always Touch.
    [[nodiscard]] static structure::Key InputType();
    // The key joined with the orientation, flattened into one namespace-less key
    // ("Dialogs" on a landscape screen: "Dialogs.Landscape"; an empty key: the orientation).
    [[nodiscard]] static structure::Key Oriented(const structure::Key& a_key);
    // The scene key joined with the orientation and Touch, flattened ("Main.Portrait.Touch").
    [[nodiscard]] static structure::Key Configured(const structure::Key& a_scene);
};

}  // namespace kel::basic::renderer

KEL_TYPE_NAME(kel::basic::renderer::ScreenConfig, "KEL.Lib.Basic.Renderer.ScreenConfig")
