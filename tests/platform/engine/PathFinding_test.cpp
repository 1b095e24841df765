// The path-finding stand-in: requests and their answers, cancelling, the path agent and the
// destination follower.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Near.h"
#include "platform/engine/DestinationFollower.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PathAgent.h"
#include "platform/engine/PathFinder.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using platform::DestinationFollower;
using platform::PathAgent;
using platform::PathNode;
using platform::PathRequest;
using platform::PathRequestState;
using platform::PlannedPath;
using platform::SceneObject;
using platform::Vector3;

using enginetest::ExpectNear;

// Sends path requests to the engine's path finder and checks when and how they are answered, then
// lets objects walk the results. A request is created with a handler, handed to StartPath, and
// answered inside that call or some frames later, depending on the latency; it can be cancelled
// until then. The fixture's Request helper collects the answers for comparison. The Walking tests
// use a fixed frame length to follow PathAgent and DestinationFollower step by step, including a
// road joined from several answers.
class PathFinding : public testsupport::EngineTest {
protected:
    // A request whose handler notes the frame of its answer.
    std::shared_ptr<PathRequest> Request(Vector3 a_start, Vector3 a_end,
                                         platform::Behavior* a_owner = nullptr) {
        return PathRequest::Create(
            a_start, a_end,
            [this](PathRequest& a_request) {
                // The state is read inside the handler, so it must already be final when the
                // handler runs. The handler uses the fixture and may run only while that lives.
                answers.push_back({Engine().Time().FrameCount(), a_request.State()});
            },
            a_owner);
    }
    struct Answer {
        std::int64_t frame;
        PathRequestState state;
        // Lets whole lists of answers be compared with EXPECT_EQ.
        friend bool operator==(const Answer&, const Answer&) = default;
    };
    std::vector<Answer> answers;
};

TEST_F(PathFinding, AnswersComeAfterTheLatencyInRequestOrderOrInsideTheCallAtZero) {
    for (const int latency : {0, 1, 3}) {
        SCOPED_TRACE(latency);
        // The rounds share one fixture, so the answers of the previous latency must go first.
        answers.clear();
        Engine().Paths().SetAnswerLatency(latency);
        StepFrames(2);
        const std::int64_t base = Engine().Time().FrameCount();
        auto first = Request({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F});
        auto second = Request({1.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 5.0F});
        ASSERT_TRUE(Engine().Paths().StartPath(first));
        ASSERT_TRUE(Engine().Paths().StartPath(second));
        // At latency 0 both requests were answered inside StartPath, so there is nothing pending
        // to check.
        if (latency > 0) {
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(Engine().Paths().PendingCount(), 2U);
        }
        StepFrames(latency);
        // The latency counts frames from the one in which the request was started: with base 2 and
        // latency 3 the answers carry frame 5. At latency 0 no frame is stepped and they carry
        // base itself.
        const std::int64_t due = base + latency;
        EXPECT_EQ(answers, (std::vector<Answer>{{due, PathRequestState::Succeeded},
                                                {due, PathRequestState::Succeeded}}));
        EXPECT_EQ(Engine().Paths().PendingCount(), 0U);
        // The plan is the straight walk with a node at each end.
        EXPECT_EQ(second->Path().points,
                  (std::vector<Vector3>{{1.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 5.0F}}));
        EXPECT_EQ(second->Path().nodes,
                  (std::vector<PathNode>{{{1.0F, 0.0F, 0.0F}}, {{1.0F, 0.0F, 5.0F}}}));
    }
}

TEST_F(PathFinding, TheFailureRuleAndPointsThatAreNotFiniteGiveErrorsWithoutAPlan) {
    // An end beyond x = 5 fails, so (9, 0, 0) is refused and (1, 0, 0) passes. The third request
    // would pass this rule too and fails because of its NaN.
    Engine().Paths().SetFailureRule(
        [](const PathRequest& a_request) { return a_request.End().x > 5.0F; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto reachable = Request({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F});
    auto unreachable = Request({0.0F, 0.0F, 0.0F}, {9.0F, 0.0F, 0.0F});
    auto broken = Request({0.0F, 0.0F, 0.0F}, {1.0F, nan, 0.0F});
    for (const auto& request : {reachable, unreachable, broken}) {
        ASSERT_TRUE(Engine().Paths().StartPath(request));
    }
    StepFrames(1);
    EXPECT_TRUE(reachable->Succeeded());
    EXPECT_TRUE(unreachable->Failed());
    EXPECT_TRUE(broken->Failed());
    EXPECT_FALSE(unreachable->Error().empty());
    EXPECT_TRUE(unreachable->Path().points.empty());
    // Failed requests are answered through the handler just like successful ones.
    EXPECT_EQ(answers.size(), 3U);
    EXPECT_EQ(testsupport::EngineLogCount("not finite"), 1U);  // the rule's errors are not logged
}

TEST_F(PathFinding, ACancelledRequestIsNeverAnsweredAndCannotBeStarted) {
    auto pending = Request({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F});
    auto neverStarted = Request({0.0F, 0.0F, 0.0F}, {2.0F, 0.0F, 0.0F});
    auto answered = Request({0.0F, 0.0F, 0.0F}, {3.0F, 0.0F, 0.0F});
    ASSERT_TRUE(Engine().Paths().StartPath(pending));
    // Changing the latency does not answer what already waits: the first request stays pending,
    // while the next one is answered inside StartPath.
    Engine().Paths().SetAnswerLatency(0);
    ASSERT_TRUE(Engine().Paths().StartPath(answered));

    // Cancel returns true when it really ends a request. One that has been answered or cancelled
    // before gives false and keeps its state.
    EXPECT_TRUE(pending->Cancel());
    EXPECT_TRUE(neverStarted->Cancel());
    EXPECT_FALSE(answered->Cancel());
    EXPECT_FALSE(pending->Cancel());
    // Starting a cancelled request or a null pointer is refused quietly; the empty log is checked
    // below.
    EXPECT_FALSE(Engine().Paths().StartPath(neverStarted));
    EXPECT_FALSE(Engine().Paths().StartPath(nullptr));
    StepFrames(3);
    EXPECT_EQ(answers.size(), 1U);  // only the one answered at once
    EXPECT_TRUE(pending->Cancelled());
    EXPECT_TRUE(answered->Succeeded());
    EXPECT_EQ(Engine().Paths().PendingCount(), 0U);
    EXPECT_TRUE(LogLines().empty());

    // Starting an answered request again does write to the log, so this has to come after the
    // check for an empty log.
    EXPECT_FALSE(Engine().Paths().StartPath(answered));
    EXPECT_TRUE(testsupport::EngineLogContains("was started before"));
}

TEST_F(PathFinding, ARequestOfADestroyedOwnerIsCancelledAndItsHandlerNotCalled) {
    SceneObject* owner = Engine().CreateObject("Owner");
    // The agent serves merely as a behaviour that can own the request; it never walks here.
    auto* behaviour = owner->AddBehavior<PathAgent>();
    auto request = Request({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, behaviour);
    ASSERT_TRUE(Engine().Paths().StartPath(request));
    // The owner goes before the frame in which the answer is due, so that frame must skip the
    // request.
    Engine().DestroyImmediate(owner);
    StepFrames(1);
    EXPECT_TRUE(request->Cancelled());
    EXPECT_TRUE(answers.empty());
}

TEST_F(PathFinding, AHandlerMayCancelTheOthersAndAThrowingHandlerIsReported) {
    // The first answer fails and cancels the rest, as a mover gives up a whole move.
    Engine().Paths().SetFailureRule([](const PathRequest&) { return true; });
    std::vector<std::shared_ptr<PathRequest>> move;
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        move.push_back(PathRequest::Create({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F},
                                           [&](PathRequest& a_request) {
                                               ++calls;
                                               // The list also contains the request being answered.
                                               // Cancelling that one has no effect, so it stays
                                               // failed while the other two become cancelled.
                                               for (const auto& other : move) {
                                                   other->Cancel();
                                               }
                                               if (a_request.Failed()) {
                                                   // Thrown after the cancelling, so the test covers
                                                   // both effects in one call: the others stay
                                                   // cancelled and the exception ends up in the log.
                                                   throw std::runtime_error("handler broke");
                                               }
                                           }));
        // With the default latency of one frame no handler runs during this loop, so the list is
        // complete when the first answer walks through it.
        ASSERT_TRUE(Engine().Paths().StartPath(move.back()));
    }
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(move[0]->Failed());
    EXPECT_TRUE(move[1]->Cancelled());
    EXPECT_TRUE(move[2]->Cancelled());
    EXPECT_TRUE(testsupport::EngineLogContains("handler broke"));
}

TEST_F(PathFinding, CancellingDropsTheHandlerAndTheEngineEndCancelsWhatIsPending) {
    auto held = PathRequest::Create({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F}, nullptr);
    // The handler's copy of the pointer keeps the held request alive for as long as the handler
    // itself exists.
    auto holder = PathRequest::Create({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F},
                                      [held](PathRequest&) { (void)held; });
    const std::weak_ptr<PathRequest> watched = held;
    // Leaves the handler as the sole owner, so the weak pointer now shows whether the handler
    // still exists.
    held.reset();
    ASSERT_TRUE(Engine().Paths().StartPath(holder));
    EXPECT_FALSE(watched.expired());
    // The holder itself lives on in this test, so the expiry can only come from Cancel letting go
    // of the handler.
    holder->Cancel();
    EXPECT_TRUE(watched.expired());

    // A request whose handler holds the request itself, left pending: the sanitizers' leak
    // check fails unless the engine's end cancels it.
    auto self = std::make_shared<std::shared_ptr<PathRequest>>();
    *self = PathRequest::Create({0.0F, 0.0F, 0.0F}, {1.0F, 0.0F, 0.0F},
                                [self](PathRequest&) { (void)self; });
    ASSERT_TRUE(Engine().Paths().StartPath(*self));
}

TEST_F(PathFinding, TheLatencyCannotBeNegative) {
    Engine().Paths().SetAnswerLatency(-1);
    // The negative value is refused and the default of one frame stays in force.
    EXPECT_EQ(Engine().Paths().AnswerLatency(), 1);
    EXPECT_TRUE(testsupport::EngineLogContains("cannot be negative"));
}

class Walking : public testsupport::EngineTest {
protected:
    Walking() { Engine().Time().SetTargetFrameRate(10); }  // 0.1 s a frame
};

TEST_F(Walking, TheAgentWalksThePointsAtItsSpeedAndArrivesOnceExactlyOnTheEnd) {
    SceneObject* unit = Engine().CreateObject("Unit");
    auto* agent = unit->AddBehavior<PathAgent>();
    agent->SetSpeed(10.0F);  // 1 unit a frame
    int arrivals = 0;
    (void)agent->OnArrived().AddListener([&] { ++arrivals; });
    // The way from the origin is 0.5 + 1.5 + 1.5 = 3.5 units long, so at 1 unit a frame the agent
    // arrives in the fourth frame with half a step left over.
    agent->SetPath({{{0.0F, 0.0F, 0.5F}, {0.0F, 0.0F, 2.0F}, {1.5F, 0.0F, 2.0F}}, {}});
    EXPECT_TRUE(agent->IsWalking());

    StepFrames(1);  // 0.5 to the first point, then 0.5 on to the second
    ExpectNear(unit->Position(), {0.0F, 0.0F, 1.0F});
    EXPECT_EQ(agent->NextPointIndex(), 1U);
    StepFrames(1);
    ExpectNear(unit->Position(), {0.0F, 0.0F, 2.0F});
    StepFrames(1);
    ExpectNear(unit->Position(), {1.0F, 0.0F, 2.0F});
    EXPECT_EQ(arrivals, 0);
    StepFrames(1);
    // Compared exactly, unlike the points on the way: the last step must land on the end point and
    // neither overshoot nor stop a rounding error short.
    EXPECT_EQ(unit->Position(), (Vector3{1.5F, 0.0F, 2.0F}));
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(agent->ReachedEndOfPath());
    EXPECT_FALSE(agent->IsWalking());
    // Further frames at the end must not report the arrival again.
    StepFrames(3);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Walking, TheAgentArrivesInAFrameNeverInsideSetPathAndWaitsUnderTimeScaleZero) {
    SceneObject* unit = Engine().CreateObject("Unit");
    auto* agent = unit->AddBehavior<PathAgent>();
    int arrivals = 0;
    (void)agent->OnArrived().AddListener([&] { ++arrivals; });
    // Even a path that ends where the object stands reports its arrival in the next frame, so a
    // caller can finish its own work after SetPath first.
    agent->SetPath({{{0.0F, 0.0F, 0.0F}}, {}});  // already there
    EXPECT_EQ(arrivals, 0);
    StepFrames(1);
    EXPECT_EQ(arrivals, 1);

    // Frames go on but game time stands still, so the agent has a path and makes no progress on
    // it.
    Engine().Time().SetTimeScale(0.0F);
    agent->SetPath({{{0.0F, 0.0F, 3.0F}}, {}});
    StepFrames(5);
    EXPECT_EQ(unit->Position(), Vector3::Zero());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Walking, ANewPathReplacesTheWalkAndStopEndsItWhereTheObjectStands) {
    SceneObject* unit = Engine().CreateObject("Unit");
    auto* agent = unit->AddBehavior<PathAgent>();
    agent->SetSpeed(10.0F);
    agent->SetPath({{{0.0F, 0.0F, 5.0F}}, {}});
    // Two frames at 1 unit each bring the object to (0, 0, 2), where the second path takes over.
    StepFrames(2);
    agent->SetPath({{{3.0F, 0.0F, 2.0F}}, {}});  // turns towards the new point from (0, 0, 2)
    StepFrames(2);
    ExpectNear(unit->Position(), {2.0F, 0.0F, 2.0F});
    agent->Stop();
    StepFrames(2);
    ExpectNear(unit->Position(), {2.0F, 0.0F, 2.0F});
    // Stopping is not arriving: the path is emptied and the end does not count as reached.
    EXPECT_FALSE(agent->ReachedEndOfPath());
    EXPECT_TRUE(agent->Path().points.empty());

    // An invalid speed is refused with a log entry, and the earlier value stays.
    agent->SetSpeed(-1.0F);
    EXPECT_EQ(agent->Speed(), 10.0F);
    EXPECT_TRUE(testsupport::EngineLogContains("speed must be finite and not negative"));
}

// A mover's road: one request per consecutive pair of points, answers joined without the
// shared points twice, the agent walks the joined path; answered at once and a frame later.
TEST_F(Walking, JoinedAnswersOfConsecutiveRequestsWalkTheWholeWay) {
    for (const int latency : {0, 1}) {
        SCOPED_TRACE(latency);
        Engine().Paths().SetAnswerLatency(latency);
        SceneObject* unit = Engine().CreateObject("Unit");
        auto* agent = unit->AddBehavior<PathAgent>();
        agent->SetSpeed(100.0F);
        const std::vector<Vector3> slots{
            {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 4.0F}, {4.0F, 0.0F, 4.0F}};
        std::vector<std::shared_ptr<PathRequest>> requests;
        std::size_t answered = 0;
        // Runs once per answer and returns until the last one is in. With two requests the first
        // call stops at 1 < 2 and the second builds the joined path.
        auto join = [&](PathRequest&) {
            if (++answered < requests.size()) {
                return;
            }
            PlannedPath joined;
            for (const auto& request : requests) {
                for (const Vector3& point : request->Path().points) {
                    // The first answer ends and the second begins at (0, 0, 4). Skipping a point
                    // equal to the last one added leaves three points, the same as the slots.
                    if (joined.points.empty() || joined.points.back() != point) {
                        joined.points.push_back(point);
                    }
                }
            }
            agent->SetPath(joined);
        };
        // All requests are created before the first is started. At latency 0 the handler runs
        // inside StartPath, and with a list still growing the first answer would look like the
        // last.
        for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
            requests.push_back(PathRequest::Create(slots[i], slots[i + 1], join, agent));
        }
        for (const auto& request : requests) {
            ASSERT_TRUE(Engine().Paths().StartPath(request));
        }
        // At 100 units a second a frame covers 10 units, more than the 8 of the whole way, so the
        // limit leaves plenty of room for the latency.
        ASSERT_TRUE(StepUntil([&] { return agent->ReachedEndOfPath(); }, 10));
        EXPECT_EQ(agent->Path().points, slots);
        EXPECT_EQ(unit->Position(), slots.back());
        // Removes this round's unit so that the next latency starts without it.
        Engine().DestroyImmediate(unit);
    }
}

TEST_F(Walking, TheFollowerWalksToItsTargetAndArrivesAgainAfterTheTargetMoves) {
    SceneObject* member = Engine().CreateObject("Member");
    SceneObject* subSlot = Engine().CreateObject("SubSlot");
    subSlot->SetPosition({0.0F, 0.0F, 2.0F});
    auto* follower = member->AddBehavior<DestinationFollower>();
    follower->SetSpeed(10.0F);
    int arrivals = 0;
    (void)follower->OnArrived().AddListener([&] { ++arrivals; });

    StepFrames(1);  // no target: stands
    EXPECT_EQ(member->Position(), Vector3::Zero());
    follower->SetTarget(subSlot);
    StepFrames(1);
    ExpectNear(member->Position(), {0.0F, 0.0F, 1.0F});
    // The target is reached in the first of these frames; the other two show that standing on it
    // neither moves the member nor reports another arrival.
    StepFrames(3);
    EXPECT_EQ(member->Position(), (Vector3{0.0F, 0.0F, 2.0F}));
    EXPECT_TRUE(follower->HasArrived());
    EXPECT_EQ(arrivals, 1);

    // Moving the target ends the arrival. The new distance is 1 unit, which a single frame covers,
    // so the second arrival comes at once.
    subSlot->SetPosition({1.0F, 0.0F, 2.0F});
    StepFrames(1);
    EXPECT_EQ(arrivals, 2);
    // A destroyed target reads as null, and the follower then stands still where it is, as it did
    // before it had one.
    Engine().DestroyImmediate(subSlot);
    StepFrames(1);
    EXPECT_EQ(follower->Target(), nullptr);
    EXPECT_EQ(member->Position(), (Vector3{1.0F, 0.0F, 2.0F}));
}

TEST_F(Walking, TheFollowerReachesATargetUnderATurnedScaledParent) {
    SceneObject* squad = Engine().CreateObject("Squad");
    squad->SetLocalPosition({5.0F, 0.0F, 0.0F});
    // With a turn and a scale of 3 on the parent, world and local positions differ, so the
    // follower must steer by world positions to get here.
    squad->SetLocalRotation(platform::Quaternion::AngleAxis(90.0F, {0.0F, 1.0F, 0.0F}));
    squad->SetLocalScale({3.0F, 3.0F, 3.0F});
    SceneObject* member = Engine().CreateObject("Member", squad);
    SceneObject* subSlot = Engine().CreateObject("SubSlot");
    subSlot->SetPosition({5.3F, 0.0F, 1.7F});
    auto* follower = member->AddBehavior<DestinationFollower>();
    follower->SetTarget(subSlot);
    int arrivals = 0;
    (void)follower->OnArrived().AddListener([&] { ++arrivals; });
    StepFrames(5);
    ExpectNear(member->Position(), subSlot->Position());
    // Converting between the parent's space and the world rounds, and the small remainder must not
    // count as a moved target and cause a second arrival.
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
