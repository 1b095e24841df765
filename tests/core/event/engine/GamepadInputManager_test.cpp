/*
 * Plays scripted frames of buttons and axes into the engine's input and records which signals the
 * gamepad manager emits in each frame. The fixture connects one slot to eight input keys; the slot
 * checks each parameter and appends its input to a list, which Play clears before a frame and
 * turns into text after it. The held buttons are remembered between calls of Play, so consecutive
 * calls continue the same input.
 */
#include "core/event/engine/GamepadInputManagerKBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/basic/GamePadKeys.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/event/GamePadSignalParameter.h"
#include "support/EngineTest.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::GamePadKeys;
using kel::basic::SlotDelegate;
using kel::event::GamePadSignalParameter;
using kel::event::engine::GamepadInputManagerKBehavior;
using kel::structure::Key;

namespace {

// A frame of gamepad input: the buttons held and the two axes.
struct Frame {
    std::vector<int> buttons;
    float horizontal = 0.0F;
    float vertical = 0.0F;
};

class GamepadTest : public testsupport::EngineTest {
protected:
    GamepadTest() : m_gamepad(GamepadInputManagerKBehavior::Instance()) {
        m_listener = kel::basic::KObject::Make<kel::basic::KObjectBehavior::DefaultKObject>();
        const auto& input = GamePadKeys::Input();
        for (const Key& key : {input.XButton, input.CircleButton, input.R1Button, input.L1Button,
                               input.RightArrow, input.LeftArrow, input.UpArrow, input.DownArrow}) {
            // The listener is passed as a raw pointer, so the fixture keeps the owning reference
            // in m_listener.
            EXPECT_TRUE(m_gamepad->Connect(
                m_listener.get(), key, SlotDelegate([this](const BasicSignalParameterPtr& a_p) {
                    const auto* parameter = dynamic_cast<const GamePadSignalParameter*>(a_p.get());
                    ASSERT_NE(parameter, nullptr);
                    EXPECT_EQ(parameter->Signal(), GamePadKeys::Signal().Clicked);
                    // Cast to the publisher base first, so that the pointers are compared as the
                    // same type.
                    EXPECT_EQ(parameter->Sender(),
                              static_cast<kel::basic::ISignalPublisher*>(m_gamepad));
                    heard.push_back(parameter->Input().FullPath());
                })));
        }
    }
    // Runs the frames; what was heard in each, "" for nothing.
    std::vector<std::string> Play(const std::vector<Frame>& a_frames) {
        std::vector<std::string> perFrame;
        for (const Frame& frame : a_frames) {
            // Only what changes is injected: a release and a new press between two
            // frames would count as a fresh press.
            for (const int button : m_held) {
                if (std::find(frame.buttons.begin(), frame.buttons.end(), button) ==
                    frame.buttons.end()) {
                    Engine().Input().SetJoystickButton(button, false);
                }
            }
            for (const int button : frame.buttons) {
                if (std::find(m_held.begin(), m_held.end(), button) == m_held.end()) {
                    Engine().Input().SetJoystickButton(button, true);
                }
            }
            // Kept after Play returns, so the first frame of the next call releases whatever the
            // last one left pressed.
            m_held = frame.buttons;
            Engine().Input().SetAxis("Horizontal", frame.horizontal);
            Engine().Input().SetAxis("Vertical", frame.vertical);
            // Cleared directly before the step, so that what is heard belongs to this frame alone.
            heard.clear();
            StepFrames(1);
            std::string text;
            for (const std::string& input : heard) {
                // Two signals in one frame would give a text like "X_Button+RightArrow", which
                // matches no expected entry. This is how the limit of one signal per frame is
                // checked.
                text += (text.empty() ? "" : "+") + input;
            }
            perFrame.push_back(text);
        }
        return perFrame;
    }

    GamepadInputManagerKBehavior* m_gamepad;
    std::shared_ptr<kel::basic::KObjectBehavior::DefaultKObject> m_listener;
    std::vector<std::string> heard;
    std::vector<int> m_held;
};

}  // namespace

TEST_F(GamepadTest, EmitsAtMostOneSignalPerFrame) {
    struct Case {
        std::string name;
        std::vector<Frame> frames;
        std::vector<std::string> heard;
    };
    // Values left out of a frame are zero, so {{}, 0.5F} is a half-deflected stick without
    // buttons. In the held stick case the axis goes 1, 0.5, 1, 0, 1: the dip to 0.5 does not rearm
    // it, the return to 0 does, so only the first and the last frame report RightArrow.
    const std::vector<Case> cases = {
        {"buttons 1 and 2 together", {{{1, 2}}}, {"X_Button"}},
        {"each button once, when it goes down",
         {{{2}}, {{2}}, {{4}}, {{5}}, {{}}},
         {"Circle_Button", "", "L1Button", "R1Button", ""}},
        {"a held stick reports once",
         {{{}, 1.0F}, {{}, 0.5F}, {{}, 1.0F}, {{}, 0.0F}, {{}, 1.0F}},
         {"RightArrow", "", "", "", "RightArrow"}},
        {"diagonal up-right reports right only",
         {{{}, 1.0F, 1.0F}, {{}, 1.0F, 1.0F}},
         {"RightArrow", ""}},
        {"vertical after horizontal returns",
         {{{}, 0.0F, -1.0F}, {{}, 0.0F, -1.0F}, {{}, 0.0F, 0.0F}, {{}, 0.0F, 1.0F}},
         {"DownArrow", "", "", "UpArrow"}},
        {"left, and a button before the stick",
         {{{}, -1.0F}, {{1}, 0.0F}},
         {"LeftArrow", "X_Button"}},
    };
    for (const Case& c : cases) {
        // Without this frame the stick would still count as held: the held stick case ends at 1.0
        // and the diagonal case starts there, yet expects a fresh RightArrow.
        Play({{{}, 0.0F, 0.0F}});  // back to the middle between cases
        EXPECT_EQ(Play(c.frames), c.heard) << c.name;
    }
}

TEST_F(GamepadTest, ANewBehaviorReplacesTheClassWideManager) {
    const auto first = GamepadInputManagerKBehavior::Manager();
    EXPECT_EQ(m_gamepad->KObject(), first);
    EXPECT_EQ(first->Type().Type().FullPath(), "GamepadInputManager");
    Engine().CreateObject("Second")->AddBehavior<GamepadInputManagerKBehavior>();
    EXPECT_NE(GamepadInputManagerKBehavior::Manager(), first);
    // The manager belongs to the class, so the older behavior also answers with the new one.
    EXPECT_EQ(m_gamepad->KObject(), GamepadInputManagerKBehavior::Manager());
    // Button 1 would normally be heard as X_Button, but the fixture's slots were connected to the
    // first manager.
    Engine().Input().SetJoystickButton(1, true);
    StepFrames(1);
    EXPECT_TRUE(heard.empty()) << "listeners of the earlier manager hear nothing";
}
