// The engine-side weapon and effect actions, stepped through the frame loop: projectile flight
// on fixed steps, bursts with a seeded random source, the fire action's shakes, flashes and
// recoil, turns and their completion, effects placed on targets and released by a signal or
// a death, and a unit's mesh destruction.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/target/TransformTarget.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/MapQueryFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/Installed.h"
#include "core/structure/KeyHolderWriter.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "mechanics/actions/engine/FireAction.h"
#include "mechanics/actions/engine/FlashAction.h"
#include "mechanics/actions/engine/InstantiateOnTargetAction.h"
#include "mechanics/actions/engine/MeshDestroyAction.h"
#include "mechanics/actions/engine/ProjectileAction.h"
#include "mechanics/actions/engine/ProjectileBurstAction.h"
#include "mechanics/actions/engine/SignalFlashAction.h"
#include "mechanics/actions/engine/TurnToOriginAction.h"
#include "mechanics/actions/engine/TurnToTargetAction.h"
#include "mechanics/actions/engine/WeaponRecoilAction.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ICameraShake.h"
#include "ui/ui/engine/IMeshDestroyer.h"

namespace {

namespace actions = kel::game::actionsystem::engine;
using battlefieldtest::CompletionCounter;
using kel::basic::KObject;
using kel::structure::Key;
using platform::Quaternion;
using platform::SceneObject;
using platform::Vector3;

// The scene's camera shaker, as the weapon actions see it: it records the powers.
class ShakeRecorder : public platform::Behavior, public kel::ui::engine::ICameraShake {
public:
    void Shake(Vector3 a_power) override { powers.push_back(a_power); }
    void Cleanup() override {}
    // In the order of the calls. The burst test empties it before each round, because one shaker
    // serves the whole test.
    std::vector<Vector3> powers;
};

// A weapon mounted in a slot at the origin (barrel end 1 ahead), a target 10 ahead, effect
// templates, and a shaker; fixed steps of 1/64 s, one per frame.
class WeaponActionTest : public battlefieldtest::MapQueryTest {
protected:
    // A power of two is exact in binary, so the cast to float loses nothing, and frame and fixed
    // step stay equal however many are added up.
    static constexpr double kStep = 1.0 / 64.0;

    // The gun hangs under the slot, so turning the slot turns the gun and its barrel end with it.
    // With the barrel end at z 1 and the target at z 11, a shot has exactly 10 units to fly, the
    // distance the step counts below rest on.
    WeaponActionTest() {
        Engine().Time().SetFixedDeltaTime(static_cast<float>(kStep));
        m_slot = Engine().CreateObject("Slot");
        m_holder = m_slot->AddBehavior<kel::game::crafting::engine::SlotHolder>();
        SceneObject* gun = Engine().CreateObject("Gun", m_slot);
        m_weapon = gun->AddBehavior<kel::game::crafting::engine::WeaponKBehavior>();
        m_barrel = Engine().CreateObject("Barrel", gun);
        m_barrel->SetLocalPosition({0.0F, 0.0F, 1.0F});
        // The barrel end is set before mounting, so the weapon is complete when it enters the
        // slot.
        m_weapon->SetBarrelEnd(m_barrel);
        m_weapon->MountTo(m_holder);
        m_target = Engine().CreateObject("Target");
        m_target->SetPosition({0.0F, 0.0F, 11.0F});
        // The names matter: Shown finds the copies of a template by the name given here.
        m_bullet = AddTemplate("Bullet", [](SceneObject&) {});
        m_spark = AddTemplate("Spark", [](SceneObject&) {});
        m_shakes = Engine().CreateObject("Shaker")->AddBehavior<ShakeRecorder>();
    }

    template <class T>
    T* Make(const char* a_id) {
        // Each action gets an object of its own, with its key in place before the action is added.
        // The object bears the same name as the key.
        SceneObject* object = Engine().CreateObject(a_id);
        object->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_id));
        return object->AddBehavior<T>();
    }
    // Returns the flash without Init. A flash that plays alone gets it from its test, while one
    // handed to a projectile or fire action relies on the Init of that action.
    actions::FlashAction* Flash(const char* a_id, float a_duration) {
        auto* flash = Make<actions::FlashAction>(a_id);
        flash->SetTemplate(m_spark);
        flash->SetDuration(a_duration);
        return flash;
    }
    template <class T = actions::ProjectileAction>
    T* Projectile(float a_velocity, actions::FlashAction* a_hit) {
        // The result is not ready to play: the test still has to call Init and set the target, and
        // the weapon where shots are to leave a barrel. The hit action may be null, in which case
        // nothing flashes on impact.
        auto* projectile = Make<T>("Projectile");
        projectile->SetProjectileTemplate(m_bullet);
        projectile->SetVelocity(a_velocity);
        projectile->SetHitAction(a_hit);
        return projectile;
    }
    void Aim(kel::game::target::ITargetReceiver& a_action) {
        // The action receives a bare pointer, so the fixture keeps the target object alive for as
        // long as the action is stepped.
        m_aim = KObject::Make<kel::game::target::TransformTarget>(m_target);
        // A failing ASSERT in a helper leaves the helper and not the calling test, which goes on
        // after recording the failure.
        ASSERT_TRUE(a_action.SetTarget(m_aim.get()));
    }
    void Step(int a_frames = 1) {
        for (int i = 0; i < a_frames; ++i) {
            // The frame is as long as the fixed step, so one call advances the simulation by one
            // fixed step.
            Engine().Step(kStep);
        }
    }
    // Steps until the counter has counted, at most the cap; the frames stepped, -1 at the cap.
    int StepUntilCompleted(const CompletionCounter& a_counter, int a_cap = 2000) {
        for (int i = 0; i < a_cap; ++i) {
            // Checked before stepping, so an action that completed inside Play gives 0 and one
            // that ends in the first frame gives 1. Tests that demand a turn over time therefore
            // ask for more than 0.
            if (a_counter.Count() > 0) {
                return i;
            }
            Step();
        }
        return -1;
    }
    // The copies of the template's name that are active in the scene.
    std::vector<SceneObject*> Shown(const char* a_name) {
        std::vector<SceneObject*> shown;
        // Copies are recognised by their pool entry and then by name. One that has gone back to
        // its pool is not found, so an empty result means that nothing is on show.
        for (auto* entry :
             Engine().FindObjectsOfType<kel::structure::engine::SceneObjectPoolEntry>()) {
            if (entry->Object().Name() == a_name) {
                shown.push_back(&entry->Object());
            }
        }
        return shown;
    }

    SceneObject* m_slot = nullptr;
    kel::game::crafting::engine::SlotHolder* m_holder = nullptr;
    kel::game::crafting::engine::WeaponKBehavior* m_weapon = nullptr;
    SceneObject* m_barrel = nullptr;
    SceneObject* m_target = nullptr;
    std::shared_ptr<platform::Template> m_bullet;
    std::shared_ptr<platform::Template> m_spark;
    ShakeRecorder* m_shakes = nullptr;
    std::shared_ptr<kel::game::target::TransformTarget> m_aim;
};

// Positions reached over many float steps are compared with a tolerance. Where a value must be
// kept or restored exactly, the tests use plain equality instead.
void ExpectNear(Vector3 a_actual, Vector3 a_expected) {
    EXPECT_NEAR(a_actual.x, a_expected.x, 1e-4F);
    EXPECT_NEAR(a_actual.y, a_expected.y, 1e-4F);
    EXPECT_NEAR(a_actual.z, a_expected.z, 1e-4F);
}

}  // namespace

// At 32 units a second a step of 1/64 s moves the bullet 0.5 units, so the 10 units take 20 steps.
// After 19 steps it stands at 1 + 9.5 = 10.5, and step 20 brings it to 11, where it lands.
TEST_F(WeaponActionTest, AProjectileFlies10UnitsAt32InTwentyFixedStepsAndFlashesWhereItLands) {
    auto* hit = Flash("Hit", 0.5F);
    auto* projectile = Projectile(32.0F, hit);
    projectile->Init();
    projectile->SetWeapon(m_weapon);
    Aim(*projectile);
    const CompletionCounter completed(*projectile);
    int starts = 0;
    int steps = 0;
    const auto listener = KObject::Make<battlefieldtest::Listener>();
    (void)projectile->Connect(listener.get(), Key("Start"),
                              kel::basic::SlotDelegate([&](const auto&) { ++starts; }));
    (void)projectile->Connect(listener.get(), Key("Step"),
                              kel::basic::SlotDelegate([&](const auto&) { ++steps; }));

    projectile->Play();
    ASSERT_EQ(Shown("Bullet").size(), 1U);
    // No frame has run yet, so the bullet stands exactly on the barrel end and equality is
    // possible.
    EXPECT_EQ(Shown("Bullet")[0]->Position(), (Vector3{0.0F, 0.0F, 1.0F}));
    EXPECT_EQ(starts, 1);
    Step(19);
    ASSERT_EQ(Shown("Bullet").size(), 1U);
    ExpectNear(Shown("Bullet")[0]->Position(), {0.0F, 0.0F, 10.5F});
    EXPECT_EQ(completed.Count(), 0);
    Step();
    EXPECT_EQ(completed.Count(), 1);
    // The Step signal comes once for the whole flight and not once for each of the 20 fixed steps.
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(Shown("Bullet").empty());
    ASSERT_EQ(Shown("Spark").size(), 1U);
    // The bullet is gone and the spark stands at the target in the same frame, so the hit flash
    // starts with the landing and not a frame later.
    ExpectNear(Shown("Spark")[0]->Position(), {0.0F, 0.0F, 11.0F});
    EXPECT_EQ(hit->Duration(), 0.5F);
}

TEST_F(WeaponActionTest, AProjectileWithoutPositiveVelocityLandsAtOnce) {
    // Neither value would ever bring the bullet to its target. The action must complete inside
    // Play, or whoever waits for it would wait forever.
    for (const float velocity : {0.0F, -3.0F}) {
        auto* projectile = Projectile(velocity, nullptr);
        projectile->Init();
        projectile->SetWeapon(m_weapon);
        Aim(*projectile);
        const CompletionCounter completed(*projectile);
        projectile->Play();
        EXPECT_EQ(completed.Count(), 1) << velocity;
        EXPECT_TRUE(Shown("Bullet").empty()) << velocity;
    }
}

TEST_F(WeaponActionTest, ABurstFiresMinToMaxExclusiveShotsAndShakesPerShotAndImpact) {
    std::set<int> counts;
    // The shot count is random, so several seeds are tried, and the set at the end demands that
    // both possible counts turn up among them.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Seeded before the burst plays, which makes the count it draws repeatable.
        Engine().Random().Seed(seed);
        auto* fire = Make<actions::FireAction>("Fire");
        auto* muzzle = Flash("Muzzle", 0.05F);
        auto* burst = Projectile<actions::ProjectileBurstAction>(64.0F, Flash("Hit", 0.05F));
        // The upper bound is excluded: 2 and 4 allow bursts of 2 or 3 shots.
        burst->SetProjectileMinMaxCount({2, 4});
        burst->SetFirePause(0.1F);
        auto* recoil = Make<actions::WeaponRecoilAction>("Recoil");
        fire->SetMuzzleAction(muzzle);
        fire->SetProjectile(burst);
        fire->SetRecoil(recoil);
        fire->SetShootShakeVelocity({0.0F, 0.5F, 0.0F});
        fire->SetHitShakeVelocity({0.0F, 0.0F, 1.0F});
        fire->Init();
        // The second Init is deliberate. If it connected the parts again, each shot would shake
        // the camera more than once, and the shot counts derived from the shakes would leave the
        // expected set.
        fire->Init();
        // Weapon and target are given to the fire action alone. The burst and the recoil are not
        // set up here, so they depend on the fire action passing these on.
        fire->SetWeapon(m_weapon);
        Aim(*fire);
        m_shakes->powers.clear();
        const CompletionCounter completed(*fire);
        const CompletionCounter flashed(*muzzle);

        fire->Play();
        ASSERT_GE(StepUntilCompleted(completed), 0) << seed;
        // A shot causes two shakes, one when it leaves and one when it hits, so half the shakes is
        // the number of shots. The division drops a remainder, which the size check below catches:
        // 5 shakes would give 2 shots, and 4 is not 5.
        const int shots = static_cast<int>(m_shakes->powers.size()) / 2;
        counts.insert(shots);
        ASSERT_EQ(m_shakes->powers.size(), static_cast<std::size_t>(2 * shots)) << seed;
        int shootShakes = 0;
        for (const Vector3& power : m_shakes->powers) {
            // The two powers point along different axes, so an exact comparison tells the shake of
            // firing from that of impact.
            shootShakes += power == Vector3{0.0F, 0.5F, 0.0F} ? 1 : 0;
        }
        EXPECT_EQ(shootShakes, shots) << seed;
        // Ten frames are about 0.156 s, longer than a flash of 0.05 s, so a muzzle flash still
        // showing can end before the flashes are counted.
        Step(10);
        EXPECT_EQ(flashed.Count(), shots) << seed;
        EXPECT_EQ(completed.Count(), 1) << seed;
        // The actions are removed after each seed, so those of one round cannot play into the
        // next.
        Engine().DestroyImmediate(&fire->Object());
        Engine().DestroyImmediate(&burst->Object());
        Engine().DestroyImmediate(&muzzle->Object());
        Engine().DestroyImmediate(&recoil->Object());
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
}

TEST_F(WeaponActionTest, ABurstOfNoShotsCompletesAtOnce) {
    auto* burst = Projectile<actions::ProjectileBurstAction>(32.0F, nullptr);
    // Equal bounds leave no shot to fire. The burst is given no weapon either, so completion must
    // not depend on one.
    burst->SetProjectileMinMaxCount({0, 0});
    burst->Init();
    Aim(*burst);
    const CompletionCounter completed(*burst);
    burst->Play();
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_TRUE(Shown("Bullet").empty());
}

TEST_F(WeaponActionTest, FireWithoutATargetLogsAndNeverCompletes) {
    auto* fire = Make<actions::FireAction>("Fire");
    fire->SetProjectile(Projectile(32.0F, nullptr));
    fire->Init();
    const CompletionCounter completed(*fire);
    fire->Play();
    // Thirty frames are more than the 20 a bullet of this speed needs for the 10 units, so a shot
    // fired by mistake would have landed and completed by now.
    Step(30);
    EXPECT_EQ(completed.Count(), 0);
    EXPECT_TRUE(Shown("Bullet").empty());
    const auto lines = LogLines();
    // Searches for the whole line and not a part of it, so a change to the message breaks this
    // test.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Fire has no target"), lines.end());
}

TEST_F(WeaponActionTest, TurnsEndWithinTheMinimalAngleOfTheirGoal) {
    struct Case {
        const char* name;
        float targetYaw;  // degrees, where the target stands seen from the slot
        float speed;
        bool atOnce;
    };
    const Case cases[] = {
        {"quarter turn", 90.0F, 5.0F, false},
        {"within a degree", 0.5F, 5.0F, true},
        {"no speed", 90.0F, 0.0F, true},
        {"factor above one is clamped", 90.0F, 100.0F, false},
    };
    for (const Case& c : cases) {
        // The cases share one slot, so the rotation left by the previous case is undone first.
        m_slot->SetRotation(Quaternion::Identity());
        const float radians = c.targetYaw * 3.14159265F / 180.0F;
        // The target stands on a circle of radius 10 around the slot, with yaw 0 straight ahead on
        // z. It is also 3 higher, which would mean a pitch of about 17 degrees. The goal below is
        // pure yaw and the tolerance 1 degree, so a turn that followed the height would fail.
        m_target->SetPosition({10.0F * std::sin(radians), 3.0F, 10.0F * std::cos(radians)});
        auto* turn = Make<actions::TurnToTargetAction>("Turn");
        turn->SetRotationSpeed(c.speed);
        turn->SetWeapon(m_weapon);
        Aim(*turn);
        const CompletionCounter completed(*turn);
        turn->Play();
        if (c.atOnce) {
            // A turn that is already close enough, or that has no speed, completes inside Play and
            // leaves the slot exactly as it was.
            EXPECT_EQ(completed.Count(), 1) << c.name;
            EXPECT_EQ(m_slot->Rotation(), Quaternion::Identity()) << c.name;
            continue;
        }
        EXPECT_EQ(completed.Count(), 0) << c.name;
        const int frames = StepUntilCompleted(completed);
        ASSERT_GT(frames, 0) << c.name;
        const Quaternion goal = Quaternion::AngleAxis(c.targetYaw, {0.0F, 1.0F, 0.0F});
        EXPECT_LE(platform::Angle(m_slot->Rotation(), goal), 1.0F) << c.name;
        // Speed times frame time is the share of the turn made in a frame. Speed 5 gives 5/64,
        // about 0.08, and takes many frames. Speed 100 gives about 1.56, which is held at 1, so
        // the goal is reached in one frame. Without that limit the slot would swing to about 141
        // degrees.
        if (c.speed > 64.0F) {
            EXPECT_EQ(frames, 1) << c.name;
            EXPECT_NEAR(platform::Angle(m_slot->Rotation(), goal), 0.0F, 0.05F) << c.name;
        }
        Engine().DestroyImmediate(&turn->Object());
    }
}

TEST_F(WeaponActionTest, TurningToTheOriginGoesBackToTheSlotsLocalRotationAndStopEndsIt) {
    const Quaternion origin = Quaternion::AngleAxis(10.0F, {0.0F, 1.0F, 0.0F});
    // The origin is taken from the slot when the weapon is set, so this rotation has to be in
    // place before SetWeapon. Later rotations of the slot do not change it.
    m_slot->SetLocalRotation(origin);
    auto* back = Make<actions::TurnToOriginAction>("Back");
    back->SetWeapon(m_weapon);
    EXPECT_EQ(back->LocalSlotOrigin(), origin);
    m_slot->SetLocalRotation(Quaternion::AngleAxis(120.0F, {0.0F, 1.0F, 0.0F}));
    const CompletionCounter completed(*back);
    back->Play();
    ASSERT_GT(StepUntilCompleted(completed), 0);
    // The turn ends within a degree of the origin and does not snap to it, so equality would be
    // too strict.
    EXPECT_LE(platform::Angle(m_slot->LocalRotation(), origin), 1.0F);

    m_slot->SetLocalRotation(Quaternion::AngleAxis(120.0F, {0.0F, 1.0F, 0.0F}));
    back->Play();
    // Two frames are enough to be on the way but not to arrive, so the Stop below interrupts a
    // running turn.
    Step(2);
    const Quaternion halfway = m_slot->LocalRotation();
    back->Stop();
    // Stop counts as a completion and is signalled at once, so a waiting sequence goes on. The
    // slot stays where the turn had brought it, and the later frames neither move it nor complete
    // a second time.
    EXPECT_EQ(completed.Count(), 2);
    Step(10);
    EXPECT_EQ(m_slot->LocalRotation(), halfway);
    EXPECT_EQ(completed.Count(), 2);
}

TEST_F(WeaponActionTest, RecoilTimesAddUpAndTheWeaponEndsExactlyWhereItStarted) {
    SceneObject& gun = m_weapon->Object();
    // The offset in y makes the start differ from zero, so a recoil that simply reset the position
    // would be found out.
    gun.SetLocalPosition({0.0F, 0.2F, 0.0F});
    auto* recoil = Make<actions::WeaponRecoilAction>("Recoil");
    recoil->SetWeapon(m_weapon);
    const CompletionCounter completed(*recoil);
    recoil->Play();
    // Playing again while the recoil runs extends it and does not restart it: the two plays
    // together leave 1.0 to go.
    recoil->Play();
    EXPECT_FLOAT_EQ(recoil->RemainingRecoil(), 1.0F);
    // After 8 frames, 0.125 s, the recoil is still running and has pushed the gun back along z
    // alone.
    Step(8);
    EXPECT_TRUE(recoil->Running());
    EXPECT_LT(gun.LocalPosition().z, 0.0F);
    EXPECT_EQ(gun.LocalPosition().y, 0.2F);
    // Waits on Running because this action never signals completion, as the last check confirms.
    // StepUntilCompleted would run to its cap here.
    for (int i = 0; i < 2000 && recoil->Running(); ++i) {
        Step();
    }
    EXPECT_FALSE(recoil->Running());
    // Exact equality: the gun gets its start position back, without the rounding that adding up
    // the movements would leave behind.
    EXPECT_EQ(gun.LocalPosition(), (Vector3{0.0F, 0.2F, 0.0F}));
    EXPECT_EQ(completed.Count(), 0);
}

TEST_F(WeaponActionTest, EffectsArePlacedOnTheTargetAndFlashesReturnToTheirPool) {
    auto* placed = Make<actions::InstantiateOnTargetAction>("Placed");
    placed->SetTemplate(m_spark);
    placed->SetParentOnTarget(true);
    placed->Init();
    const CompletionCounter placedDone(*placed);
    placed->Play();  // no target yet
    // Without a target nothing is placed and no completion is sent, unlike the damage and repair
    // actions, which complete in that case.
    EXPECT_EQ(placedDone.Count(), 0);
    EXPECT_TRUE(Shown("Spark").empty());
    m_target->SetRotation(Quaternion::AngleAxis(30.0F, {0.0F, 1.0F, 0.0F}));
    Aim(*placed);
    placed->Play();
    EXPECT_EQ(placedDone.Count(), 1);
    ASSERT_EQ(Shown("Spark").size(), 1U);
    SceneObject* stays = Shown("Spark")[0];
    // As a child of the target, the copy follows its movements and turns.
    EXPECT_EQ(stays->Parent(), m_target);
    ExpectNear(stays->Position(), m_target->Position());

    // The flash uses the same template as the placed effect, so two copies are on show and the
    // test can tell whether the right one is taken back.
    auto* flash = Flash("Flash", 0.25F);
    flash->Init();
    Aim(*flash);
    const CompletionCounter flashDone(*flash);
    flash->Play();
    EXPECT_EQ(Shown("Spark").size(), 2U);
    Step(15);  // 0.234 s
    EXPECT_EQ(flashDone.Count(), 0);
    // Frame 16 falls exactly on the 0.25 s of the duration. Stepping on to 17 frames, about 0.266
    // s, keeps the check off that border.
    Step(2);
    EXPECT_EQ(flashDone.Count(), 1);
    ASSERT_EQ(Shown("Spark").size(), 1U);
    // The placed effect has no duration and stays, while the copy of the flash is gone.
    EXPECT_EQ(Shown("Spark")[0], stays);
}

TEST_F(WeaponActionTest, SignalFlashesStayUntilTheSignalOrTheUnitsDeath) {
    LoadMap();
    const auto unit = Place("Unit", player0, 1, 1, 0);
    auto* shown = Make<actions::SignalFlashAction>("Shield");
    shown->SetTemplate(m_spark);
    shown->Init();
    const CompletionCounter completed(*shown);
    ASSERT_TRUE(shown->SetTarget(unit.get()));

    shown->Play();  // no publisher
    // Completion comes from Play itself, here and in the cases below. The end of the effect is a
    // separate matter and does not complete the action again.
    EXPECT_EQ(completed.Count(), 1);
    const auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "SignalFlashAction Shield has no publisher to wait for"),
              lines.end());
    EXPECT_EQ(Shown("Spark").size(), 1U);
    // With no publisher nothing will take this copy away, so it is removed by hand before the next
    // case counts sparks.
    Engine().DestroyImmediate(Shown("Spark")[0]);

    const auto modifier = battlefieldtest::MakeModifier("Boost", 1, {});
    ASSERT_TRUE(shown->SetSignal(modifier.get(), Key("Completed")));
    shown->Play();
    EXPECT_EQ(completed.Count(), 2);
    EXPECT_EQ(Shown("Spark").size(), 1U);
    // The modifier lasts one round, so this call ends it and sends the Completed signal the effect
    // waits for. The copy goes within the call, without a frame being stepped.
    modifier->NextRound();
    EXPECT_TRUE(Shown("Spark").empty());
    EXPECT_EQ(shown->ShownCount(), 0U);

    // Five rounds that never pass here: the signal stays out, so the unit's death is the one thing
    // that can remove the effect.
    const auto lasting = battlefieldtest::MakeModifier("Lasting", 5, {});
    ASSERT_TRUE(shown->SetSignal(lasting.get(), Key("Completed")));
    shown->Play();
    EXPECT_EQ(Shown("Spark").size(), 1U);
    // The damage is far above what the unit can bear, and the effect is gone as soon as the call
    // returns.
    unit->AddDamage(100);
    EXPECT_TRUE(Shown("Spark").empty());
    EXPECT_EQ(shown->ShownCount(), 0U);
}

namespace {

// A mesh destroyer that records its calls and hands its copy back at once on Explode.
class DestroyerStub : public platform::Behavior, public kel::ui::engine::IMeshDestroyer {
public:
    void Init(float a_duration, float a_minForce, float a_maxForce, float a_radius) override {
        inits.push_back({a_duration, a_minForce, a_maxForce, a_radius});
    }
    void Explode() override {
        // The position is noted before the copy goes back to its pool, while it still stands where
        // it was blown up.
        ++explosions;
        where = Object().Position();
        // Returning at once frees the copy for the next unit, which is what lets the test see
        // whether copies are shared.
        Object().GetBehavior<kel::structure::engine::SceneObjectPoolEntry>()->ReturnToPool();
    }
    std::vector<std::vector<float>> inits;
    int explosions = 0;
    Vector3 where;
};

class MeshDestroyTest : public battlefieldtest::UnitSceneTest {
protected:
    // Declared before the maker that writes to it. Members are destroyed in reverse order, so the
    // maker is uninstalled while this list still exists.
    std::vector<DestroyerStub*> m_made;
    // Installs the maker for the lifetime of the fixture. It adds one stub for each call, so the
    // size of the list is the number of destroyers really made, and a reused copy leaves it
    // unchanged.
    kel::structure::Installed<kel::ui::engine::MeshDestroyerMaker>::Scope m_maker{
        [this](SceneObject& a_object) {
            m_made.push_back(a_object.AddBehavior<DestroyerStub>());
            return m_made.back();
        }};
};

}  // namespace

TEST_F(MeshDestroyTest, TheUnitsCopyIsBlownUpWhereItStoodAndUnitsOfATypeShareCopies) {
    const auto side = battlefieldtest::MakeFaction(battlefieldtest::Player0());
    auto spark = AddTemplate("Spark", [](SceneObject&) {});
    std::vector<actions::MeshDestroyAction*> destroys;
    for (const char* id : {"Unit.1", "Unit.2"}) {
        // The two units differ in id but share the model and carry no equipment, which makes them
        // units of one type.
        const auto unit =
            Loader()->CreateOrRetrieve(Key(id), Design(id, "Vuzu.Bestia", {}, {}), side->Id());
        ASSERT_NE(unit, nullptr);
        auto* view = Loader()->RetrieveActorBehavior(unit);
        // The number of units so far sets the place: x 0 for the first and x 4 for the second, so
        // the recorded position tells whose copy was blown up.
        view->Object().SetPosition({static_cast<float>(destroys.size()) * 4.0F, 0.0F, 2.0F});
        SceneObject* holder = Engine().CreateObject("Destroy", &view->Object());
        holder->AddBehavior<kel::structure::KeyHolderWriter>(Key("Action.Die"));
        auto* explosion = holder->AddBehavior<actions::FlashAction>();
        explosion->SetTemplate(spark);
        explosion->SetDuration(0.1F);
        auto* destroy = holder->AddBehavior<actions::MeshDestroyAction>();
        destroy->SetMainActor(view);
        destroy->SetExplosionAction(explosion);
        destroy->SetExplosion(2.0F, 1.0F, 3.0F, 5.0F);
        // Init comes last, when view, explosion flash and forces have been set.
        destroy->Init();
        destroys.push_back(destroy);
    }

    const CompletionCounter first(*destroys[0]);
    destroys[0]->Play();
    ASSERT_EQ(m_made.size(), 1U);
    EXPECT_EQ(m_made[0]->inits, (std::vector<std::vector<float>>{{2.0F, 1.0F, 3.0F, 5.0F}}));
    EXPECT_EQ(m_made[0]->where, (Vector3{0.0F, 0.0F, 2.0F}));
    // The copy is back in its pool by now, yet the action is not complete. It still needs some
    // frames, which the next line waits for.
    EXPECT_EQ(first.Count(), 0);
    EXPECT_TRUE(StepUntil([&] { return first.Count() == 1; }, 60));

    destroys[1]->Play();
    ASSERT_EQ(m_made.size(), 1U) << "the returned copy is reused";
    // The stub made for the first unit has exploded a second time, now at the place of the second
    // unit, so a reused copy is moved before it blows up.
    EXPECT_EQ(m_made[0]->explosions, 2);
    EXPECT_EQ(m_made[0]->where, (Vector3{4.0F, 0.0F, 2.0F}));
}
