#pragma once
// ColorTable: how the models ask for a named colour. The process-wide colour table of
// the scenes (the engine-side ColorDB) installs itself, watched, when it is made
// (InstalledColorTable); a label colours itself by a name through FindColor. A name the table does not hold, and every
// name while no table is installed, gives grey (0.5, 0.5, 0.5, 1) and the error
// "ColorDB cannot find Color {0}" (tag "ColorDB"), which the table reuses (Missing).

#include <memory>

#include "core/basic/Liveness.h"
#include "core/structure/Installed.h"
#include "core/structure/Key.h"
#include "platform/engine/Color.h"

namespace kel::ui {

// What the models need of a colour table.
class IColorTable {
public:
    virtual ~IColorTable() = default;
    // The colour held under the name; the table's fallback (Missing) otherwise.
    [[nodiscard]] virtual platform::Color FindColor(const structure::Key& a_name) const = 0;
};

// The hook: the table the models ask, watched, so it is forgotten once its handle expires.
using InstalledColorTable = structure::Installed<basic::Watched<const IColorTable>>;

class ColorTable {
public:
    // The installed table's colour for the name; Missing(name) without a live table.
    [[nodiscard]] static platform::Color FindColor(const structure::Key& a_name);
    // Logs that the name is not held and gives grey.
    static platform::Color Missing(const structure::Key& a_name);
};

}  // namespace kel::ui
