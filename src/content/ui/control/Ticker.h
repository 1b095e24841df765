#pragma once
// Ticker: the model of a news line that runs across a strip. Its texts, in the order added,
// joined into the signalizing string property "TickerText" (UI.Control.Keys.Ticker, in the
// property table, so also a signal), each text preceded by the separator " +++ ": A then B
// give " +++ A +++ B".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace vandrel::ui::control {

class Ticker : public kel::ui::UIItem {
public:
    static constexpr std::string_view kSeparator = " +++ ";

    explicit Ticker(kel::structure::Key a_id);

    [[nodiscard]] std::string Text() const;
    // Sets the line directly; the texts stay as they are, and a removal rebuilds the line
    // from them alone.
    void SetText(const std::string& a_text);
    // Appends the text to the texts and the separator and the text to the line.
    void AddText(const std::string& a_text);
    // Removes the first occurrence of the text and rebuilds the line from the texts left;
    // nothing when the text is not among them.
    void RemoveText(const std::string& a_text);

    [[nodiscard]] const std::vector<std::string>& Texts() const noexcept { return m_tickerTexts; }

private:
    std::vector<std::string> m_tickerTexts;
    kel::basic::SignalizingPropertyPtr<std::string> m_tickerText;
};

using TickerPtr = std::shared_ptr<Ticker>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::Ticker, "KEL.Game.Vandrel.UI.Control.Ticker")
