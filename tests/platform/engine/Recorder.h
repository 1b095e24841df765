#pragma once
// A behaviour that notes each of its callbacks as "<object name>.<callback>" in one
// trace shared by the test (the trace outlives every behaviour).

#include <string>
#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/SceneObject.h"

namespace enginetest {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> s_trace;
    return s_trace;
}

class Recorder : public platform::Behavior {
protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& a_what) { Trace().push_back(Object().Name() + "." + a_what); }
};

}  // namespace enginetest
