/*
 * Groups keys into three plain structs, each filled by its member initialisers and reached through
 * the static accessor of matching name.
 */
#pragma once
// The library's basic key tables: Basic.Keys.Signal, .Command and .CompleteableState.

#include "core/structure/Key.h"

namespace kel::basic {

struct Keys {
    // In all three tables a key's text is spelt exactly like its member, so code that makes a key
    // from text must match it letter for letter, as with "ExcutionState".
    struct SignalKeys {
        structure::Key ChangedSignal{"ChangedSignal"};
        structure::Key CountChanged{"CountChanged"};
        structure::Key Loaded{"Loaded"};
        structure::Key Unloaded{"Unloaded"};
        structure::Key Selected{"Selected"};
        structure::Key Deselected{"Deselected"};
        structure::Key Confirmed{"Confirmed"};
        structure::Key Completed{"Completed"};
        structure::Key Reset{"Reset"};
        structure::Key Current{"Current"};
    };
    struct CommandKeys {
        structure::Key State{"State"};
        structure::Key CanExecute{"CanExecute"};
        structure::Key ExcutionState{"ExcutionState"};
    };
    struct CompleteableStateKeys {
        structure::Key Unknown{"Unknown"};
        structure::Key Succeeded{"Succeeded"};
        structure::Key Failed{"Failed"};
    };

    // The references are const because the tables are shared.
    static const SignalKeys& Signal();
    static const CommandKeys& Command();
    static const CompleteableStateKeys& CompleteableState();
};

}  // namespace kel::basic
