/*
 * Keeps a list of texts beside the joined line that is shown. Adding extends the current line,
 * whatever it holds, while a successful removal builds it anew from the list.
 */
#include "content/ui/control/Ticker.h"

#include <algorithm>

#include "content/ui/control/Keys.h"
#include "ui/ui/ItemProperties.h"

namespace vandrel::ui::control {

Ticker::Ticker(kel::structure::Key a_id) : UIItem(std::move(a_id)) {
    // Made in the constructor, so the other methods use the pointer without a null test.
    m_tickerText = kel::ui::AddSignalizingProperty(*this, Keys::Ticker().TickerText, std::string());
}

std::string Ticker::Text() const {
    return m_tickerText->Value();
}

void Ticker::SetText(const std::string& a_text) {
    m_tickerText->SetValue(a_text);
}

void Ticker::AddText(const std::string& a_text) {
    m_tickerTexts.push_back(a_text);
    SetText(Text() + std::string(kSeparator) + a_text);
}

void Ticker::RemoveText(const std::string& a_text) {
    const auto found = std::find(m_tickerTexts.begin(), m_tickerTexts.end(), a_text);
    if (found == m_tickerTexts.end()) {
        return;
    }
    m_tickerTexts.erase(found);
    // With A, B, A held, removing A leaves " +++ B +++ A"; removing the only text leaves an empty
    // line.
    std::string line;
    for (const std::string& text : m_tickerTexts) {
        line += kSeparator;
        line += text;
    }
    SetText(line);
}

}  // namespace vandrel::ui::control
