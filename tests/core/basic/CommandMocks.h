#pragma once
// A command for the command tests: it can execute or not as told, returns the result it
// is given and counts its executions.

#include <string>

#include "core/basic/AbstractCommand.h"
#include "core/basic/IncrementalId.h"
#include "core/structure/Key.h"

namespace commandtest {

class FakeCommand : public kel::basic::AbstractCommand {
public:
    explicit FakeCommand(kel::structure::Key a_id, bool a_canExecute = true, bool a_result = true,
                         std::string* a_log = nullptr)
        : AbstractCommand(std::move(a_id)), m_result(a_result), m_log(a_log) {
        setCanExecute(a_canExecute);
    }

    bool Execute() override {
        ++executions;
        if (m_log != nullptr) {
            *m_log += Id().FullPath();
        }
        return m_result;
    }
    void SetCanExecute(bool a_canExecute) { setCanExecute(a_canExecute); }
    void SetState(kel::basic::IncrementalIdPtr a_state) { setState(std::move(a_state)); }

    int executions = 0;

private:
    bool m_result;
    std::string* m_log;
};

}  // namespace commandtest
