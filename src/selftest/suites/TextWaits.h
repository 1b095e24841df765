#pragma once
// WaitForText: the routine system suites wait on for a text widget's visible reaction. It
// fails the result with "Text is not equal; current text is {0} expected text is {1}" (the
// text when the wait starts, the expected text) unless the widget shows the expected text
// within the budget in seconds. A widget that is gone fails the running function (TestAbort).

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/TestResult.h"

namespace kel::testing {

platform::Routine WaitForText(TestResult& a_result, platform::Ref<platform::TextWidget> a_widget,
                              std::string a_expected, float a_budget);

}  // namespace kel::testing
