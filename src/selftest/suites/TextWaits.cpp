/*
 * A coroutine that reads the widget once for its failure message, then yields one budgeted wait
 * whose condition looks the widget up afresh, so a widget that vanishes midway leaves it false.
 */
#include "selftest/suites/TextWaits.h"

#include <utility>

#include "core/basic/Format.h"
#include "selftest/TestAbort.h"

namespace kel::testing {

platform::Routine WaitForText(TestResult& a_result, platform::Ref<platform::TextWidget> a_widget,
                              std::string a_expected, float a_budget) {
    const platform::TextWidget& widget = Checked(a_widget.Get(), "a text widget");
    // Must precede the move of the message below; later text changes don't reach it.
    std::string message = Format("Text is not equal; current text is {0} expected text is {1}",
                                 widget.Text(), a_expected);
    platform::Routine wait = a_result.WaitFor(
        [a_widget, a_expected] {
            const platform::TextWidget* shown = a_widget.Get();
            return shown != nullptr && shown->Text() == a_expected;
        },
        std::move(message), a_budget);
    co_yield std::move(wait);
}

}  // namespace kel::testing
