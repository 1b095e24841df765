// Scene messages: "InitAndStart" with three texts to the receivers on one object.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneMessage.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using platform::IInitAndStartReceiver;
using platform::SceneObject;
using platform::SendInitAndStart;
using Calls = std::vector<std::string>;

// Writes what it receives into a list shared with the fixture, so the record can still be read
// after the receiver has been destroyed.
class Description final : public platform::Behavior, public IInitAndStartReceiver {
public:
    Description(std::shared_ptr<Calls> a_calls, std::string a_tag, bool a_throws = false)
        : m_calls(std::move(a_calls)), m_tag(std::move(a_tag)), m_throws(a_throws) {}

    void InitAndStart(const std::string& a_name, const std::string& a_type,
                      const std::string& a_detail) override {
        // Recorded before the throw and before the destruction, so a receiver that does either
        // still shows up in the list, for example as "throws:x,y,z".
        m_calls->push_back(m_tag + ":" + a_name + "," + a_type + "," + a_detail);
        if (m_throws) {
            throw std::runtime_error("receiver broke");
        }
        if (destroyOnReceive != nullptr) {
            // The object to destroy may be the one that owns this receiver, as in the last test.
            // This must stay the final statement, because no member may be touched once the object
            // is gone.
            Object().GetEngine().DestroyImmediate(destroyOnReceive);
        }
    }
    SceneObject* destroyOnReceive = nullptr;

private:
    std::shared_ptr<Calls> m_calls;
    std::string m_tag;
    bool m_throws;
};

class Bystander final : public platform::Behavior {};

class SceneMessages : public testsupport::EngineTest {
protected:
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST_F(SceneMessages, ReachesEveryReceiverOnTheObjectInAddOrderEnabledOrNotAndNoChildren) {
    SceneObject* object = Engine().CreateObject("SlotDescription");
    object->AddBehavior<Description>(calls, "first");
    object->AddBehavior<Bystander>();
    object->AddBehavior<Description>(calls, "second")->SetEnabled(false);
    Engine().CreateObject("Child", object)->AddBehavior<Description>(calls, "child");

    // The count is of receivers reached: the disabled one is included, while Bystander, which
    // lacks the interface, and the child's receiver are not.
    EXPECT_EQ(SendInitAndStart(*object, "Barrel", "TYPE", "DETAIL"), 2U);
    EXPECT_EQ(*calls, (Calls{"first:Barrel,TYPE,DETAIL", "second:Barrel,TYPE,DETAIL"}));
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SceneMessages, AnInactiveObjectAndAnObjectWithoutReceiverGetNothingWithAWarning) {
    SceneObject* parent = Engine().CreateObject("Parent");
    SceneObject* hidden = Engine().CreateObject("Hidden", parent);
    hidden->AddBehavior<Description>(calls, "hidden");
    // Hidden is never switched off itself; it is inactive through its parent, and that is enough
    // to stop the message.
    parent->SetActive(false);
    EXPECT_EQ(SendInitAndStart(*hidden, "a", "b", "c"), 0U);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Message 'InitAndStart' was not sent: the scene object 'Hidden' is inactive"));

    SceneObject* plain = Engine().CreateObject("Plain");
    plain->AddBehavior<Bystander>();
    // This object is active, so the missing receiver is what leaves the count at zero, and the
    // warning differs from the one above.
    EXPECT_EQ(SendInitAndStart(*plain, "a", "b", "c"), 0U);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Message 'InitAndStart' to the scene object 'Plain' has no receiver"));
    EXPECT_TRUE(calls->empty());
}

// Sends the message from its Update, as the views do.
class Sender final : public platform::Behavior {
public:
    SceneObject* to = nullptr;
    std::size_t reached = 0;

protected:
    void Update() override {
        if (to != nullptr) {
            // The target is cleared before the message goes out. That limits it to one send
            // although Update runs every frame, and leaves no dangling pointer when a receiver
            // destroys the target during the send.
            reached = SendInitAndStart(*std::exchange(to, nullptr), "x", "y", "z");
        }
    }
};

TEST_F(SceneMessages, AThrowingReceiverIsReportedAndOneDestroyedByAnotherIsPassedOver) {
    SceneObject* object = Engine().CreateObject("Object");
    object->AddBehavior<Description>(calls, "throws", true);
    object->AddBehavior<Description>(calls, "destroyer")->destroyOnReceive = object;
    object->AddBehavior<Description>(calls, "late");
    // The sender sits on an object of its own, so it outlives the destruction of the target and
    // its count can be read after the frame.
    auto* sender = Engine().CreateObject("Sender")->AddBehavior<Sender>();
    sender->to = object;

    StepFrames(1);
    // The throwing receiver counts as reached and does not stop the send. The second one then
    // destroys the object, so "late" is skipped and the count stays at two.
    EXPECT_EQ(sender->reached, 2U);
    EXPECT_EQ(*calls, (Calls{"throws:x,y,z", "destroyer:x,y,z"}));
    EXPECT_TRUE(testsupport::EngineLogContains("receiver broke"));
}

}  // namespace
