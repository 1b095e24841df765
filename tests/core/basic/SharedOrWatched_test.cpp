// SharedOrWatched: held objects live with the reference, watched ones read none once gone.

#include "core/basic/SharedOrWatched.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using kel::basic::LivenessToken;

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Shown : Base {
    // The weak handle expires with the token, and so with the object, which lets a plain pointer
    // be watched. Base declares no Liveness, so the handle can be had only through the Shown type.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return token.Handle(); }
    LivenessToken token;
};

}  // namespace

TEST(SharedOrWatched, HoldsASharedObjectAndWatchesAPlainOneNamingEachByItsIdentity) {
    using Ref = kel::basic::SharedOrWatched<Base>;
    auto shared = std::make_shared<Shown>();
    const Ref held = shared;
    // The optional lets the test end the object's life at a chosen moment.
    std::optional<Shown> watchedObject(std::in_place);
    const Ref watched = &*watchedObject;
    const Ref again = &*watchedObject;

    EXPECT_EQ(held.Get(), shared.get());
    EXPECT_EQ(held.Held(), shared);
    EXPECT_EQ(watched.Get(), &*watchedObject);
    EXPECT_EQ(watched.Held(), nullptr);
    EXPECT_TRUE(watched == again);
    EXPECT_FALSE(held == watched);
    EXPECT_NE(held.As<Shown>(), nullptr);

    const Ref stillHeld = held;
    shared.reset();
    EXPECT_NE(stillHeld.Get(), nullptr) << "a held object lives as long as the reference";
    watchedObject.reset();
    EXPECT_EQ(watched.Get(), nullptr) << "a watched object that is gone reads none";
    // IsSet stays true after the object is gone, so it cannot tell whether the object is still
    // usable; Get has to be asked for that.
    EXPECT_TRUE(watched.IsSet());
    EXPECT_TRUE(watched == again) << "still named by the identity it had";
    EXPECT_FALSE(Ref().IsSet());
    EXPECT_FALSE(Ref(nullptr));
}
