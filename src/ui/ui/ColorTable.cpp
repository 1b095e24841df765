/*
 * Forwards colour lookups to the installed table and supplies the shared fallback, grey plus a
 * logged error, when there is none.
 */
#include "ui/ui/ColorTable.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::ui {

platform::Color ColorTable::FindColor(const structure::Key& a_name) {
    // The pointer is fetched on each call, because the watched table may expire between lookups.
    if (const IColorTable* table = InstalledColorTable::Get().Get()) {
        return table->FindColor(a_name);
    }
    return Missing(a_name);
}

platform::Color ColorTable::Missing(const structure::Key& a_name) {
    debug::Logger::Error("ColorDB", Format("ColorDB cannot find Color {0}", a_name));
    return platform::Color{0.5F, 0.5F, 0.5F, 1.0F};
}

}  // namespace kel::ui
