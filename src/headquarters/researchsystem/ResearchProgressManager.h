#pragma once
// ResearchProgressManager: the client of the progress type "Research": at most one research
// builds at a time, and a build that succeeds completes its research. The progress row goes and
// the completion row comes in one transaction, so a failure between the two can neither lose
// the research nor leave its build to complete again; a build told to succeed twice completes
// once. A research build that ended while the program was closed completes when the manager is
// made.
//
// Make it with KObject::Make<ResearchProgressManager>(controller, research manager).

#include <memory>

#include "core/basic/TypeName.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/progresssystem/ProgressDBController.h"
#include "headquarters/researchsystem/ResearchManager.h"

namespace vandrel::researchsystem {

class ResearchProgressManager : public kel::progresssystem::ProgressClientManager {
public:
    ResearchProgressManager(kel::progresssystem::ProgressDBControllerPtr a_progressManager,
                            ResearchManagerPtr a_researchManager);

    [[nodiscard]] const ResearchManagerPtr& Manager() const noexcept { return m_researchManager; }

protected:
    void PostConstruct() override;
    void onProgressFinished(const kel::progresssystem::ProgressPtr& a_progress) override;

private:
    ResearchManagerPtr m_researchManager;
};

using ResearchProgressManagerPtr = std::shared_ptr<ResearchProgressManager>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::ResearchProgressManager,
              "KEL.Game.Vandrel.ResearchSystem.ResearchProgressManager")
