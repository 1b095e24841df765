#pragma once
// The UI library's key tables (Lib.UI.Keys): the names of every property and signal of
// the UI items. Every key is namespace-less and its text is its field's name, except
// where a field says otherwise; keys with equal texts are the same key, so the input
// signal "State" is the button property "State" and the label's "Text" names a text
// input's text too.

#include "core/structure/Key.h"

namespace kel::ui {

struct Keys {
    // Item opacity and visibility; colours (a colour value for labels, a colour key for
    // images and text buttons); image fill.
    struct RendererKeys {
        structure::Key Opacity{"Opacity"};
        structure::Key Visible{"Visible"};
        structure::Key Color{"Color"};
        structure::Key Fill{"Fill"};
    };
    // The picture an image shows.
    struct ResourceKeys {
        structure::Key ResourceId{"ResourceId"};
        structure::Key ImageResource{"ImageResource"};
        structure::Key ImageResourceChanged{"ImageResourceChanged"};
    };

    struct Signal {
        // The signal kinds a button state carries; the signals of buttons and draggables.
        struct InputKeys {
            structure::Key State{"State"};
            structure::Key Idle{"Idle"};
            structure::Key Clicked{"Clicked"};
            structure::Key Entered{"Entered"};
            structure::Key Exited{"Exited"};
            structure::Key Released{"Released"};
            structure::Key Pressed{"Pressed"};
            structure::Key DragStarted{"DragStarted"};
            structure::Key Drag{"Drag"};
            structure::Key DragEnded{"DragEnded"};
            structure::Key Horizontal{"Horizontal"};
            structure::Key Vertical{"Vertical"};
        };
        // The end of editing of a text input.
        struct EditKeys {
            structure::Key Ended{"Ended"};
        };
        // A window's two switches and the connections made to them.
        struct ConfigurableWindowKeys {
            structure::Key Closeable{"Closeable"};
            structure::Key Dragable{"Dragable"};
            structure::Key DragableSignal{"DragableSignal"};
            structure::Key CloseableSignal{"CloseableSignal"};
        };

        static const InputKeys& Input();
        static const EditKeys& Edit();
        static const ConfigurableWindowKeys& ConfWindow();
    };

    struct Item {
        // The names of a window's parts (a window names its own children otherwise).
        struct WindowKeys {
            structure::Key CloseButton{"CloseButton"};
            structure::Key HeaderBar{"HeaderBar"};
            structure::Key HeaderTitleText{"HeaderTitleText"};
        };
        // Button state and activity; which pointer button acted; a selectable item's flag.
        struct ButtonKeys {
            structure::Key State{"State"};
            structure::Key ButtonLeft{"ButtonLeft"};
            structure::Key ButtonRight{"ButtonRight"};
            structure::Key ButtonMiddle{"ButtonMiddle"};
            structure::Key IsPressed{"IsPressed"};
            structure::Key IsDragged{"IsDragged"};
            structure::Key Active{"Active"};
            structure::Key Disabled{"Disabled"};
            structure::Key Select{"Select"};
        };
        // Label and text-input text, line spacing, best fit.
        struct LabelKeys {
            structure::Key Text{"Text"};
            structure::Key Font{"Font"};
            structure::Key LineSpacing{"LineSpacing"};
            structure::Key BestFit{"BestFit"};
        };
        // Text-input settings; MultiLine's text ends in a blank.
        struct TextInputKeys {
            structure::Key CharacterLimit{"CharacterLimit"};
            structure::Key CaretWidth{"CaretWidth"};
            structure::Key CaretBlinkRate{"CaretBlinkRate"};
            structure::Key ReadOnly{"ReadOnly"};
            structure::Key MultiLine{"MultiLine "};
        };
        struct SliderKeys {
            structure::Key Value{"Value"};
            structure::Key MinValue{"MinValue"};
            structure::Key MaxValue{"MaxValue"};
            structure::Key WholeNumbers{"WholeNumbers"};
            structure::Key NormalizedValue{"NormalizedValue"};
        };
        struct ToggleKeys {
            structure::Key IsOn{"IsOn"};
        };
        struct ScrollAreaKeys {
            structure::Key Scrollable{"Scrollable"};
            structure::Key NormalizedVerticalPosition{"NormalizedVerticalPosition"};
            structure::Key NormalizedHorizontalPosition{"NormalizedHorizontalPosition"};
        };

        static const WindowKeys& Window();
        static const ButtonKeys& Button();
        static const LabelKeys& Label();
        static const TextInputKeys& TextInput();
        static const SliderKeys& Slider();
        static const ToggleKeys& Toggle();
        static const ScrollAreaKeys& ScrollArea();
    };

    static const RendererKeys& Renderer();
    static const ResourceKeys& Resource();
};

}  // namespace kel::ui
