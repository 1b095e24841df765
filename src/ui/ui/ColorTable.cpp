#include "ui/ui/ColorTable.h"

#include "core/basic/Format.h"
#include "core/basic/Liveness.h"
#include "core/debug/Logger.h"

namespace kel::ui {

namespace {
// Allocated once and never destroyed, as every process-wide table.
basic::Watched<const IColorTable>& Installed() {
    static auto* s_installed = new basic::Watched<const IColorTable>();
    return *s_installed;
}
}  // namespace

void ColorTable::Install(const IColorTable* a_table, std::weak_ptr<const void> a_life) {
    Installed() = basic::Watched<const IColorTable>(a_table, std::move(a_life));
}

platform::Color ColorTable::FindColor(const structure::Key& a_name) {
    if (const IColorTable* table = Installed().Get()) {
        return table->FindColor(a_name);
    }
    return Missing(a_name);
}

platform::Color ColorTable::Missing(const structure::Key& a_name) {
    debug::Logger::Error("ColorDB", Format("ColorDB cannot find Color {0}", a_name));
    return platform::Color{0.5F, 0.5F, 0.5F, 1.0F};
}

}  // namespace kel::ui
