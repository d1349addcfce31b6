/*
 * Covers callbacks, weak references, handles and signals that fall silent once their owner's
 * lifetime is over. That lifetime can end while the object still exists, and the tests use this to
 * call into it afterwards without touching freed memory.
 */
#include "base/lifetime.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/signal.h"

namespace rovido {
namespace {

// Opens endLifetime() to the tests, so they can end a lifetime by hand.
struct Mortal final : Owner {
  using Owner::endLifetime;
};

TEST(Lifetime, EndsBeforeTheObjectDoesAndNeverBeginsAgain) {
  Mortal owner;
  int calls = 0;
  const Weak<Mortal> weak(owner);
  const Callback<> callback(owner, [&] { ++calls; });
  callback();
  owner.endLifetime();
  callback();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(weak);
  EXPECT_FALSE(Weak<Mortal>(owner));
}

// Renewing ends the lifetimes taken so far and starts a new one, so the same scope can go on being
// used.
TEST(Lifetime, ARenewedScopeDropsOnlyEarlierWork) {
  Scope scope;
  const Lifetime earlier = scope;
  scope.renew();
  EXPECT_FALSE(earlier.alive());
  EXPECT_TRUE(Lifetime(scope).alive());
}

TEST(Lifetime, AHandleIsGivenBackExactlyOnce) {
  std::optional<Mortal> issuer(std::in_place);
  std::string givenBack;
  const auto issue = [&](char name) { return Hold(*issuer, [&, name] { givenBack += name; }); };
  {
    Hold first = issue('a');
    Hold moved = std::move(first);
    // Assigning over a handle gives back the one it held, here a. The second release() below finds
    // nothing left, and c is given back at the closing brace.
    moved = issue('b');
    EXPECT_EQ(givenBack, "a");
    moved.release();
    moved.release();
    const Hold dying = issue('c');
  }
  Hold orphan = issue('d');
  // The issuer is gone before d is released, so its function must not run and d never appears.
  issuer.reset();
  orphan.release();
  EXPECT_EQ(givenBack, "abc");
}

TEST(Signal, ListenersMayComeAndGoDuringACall) {
  Mortal stays, leaves;
  Signal<> signal;
  std::string heard;
  signal.listen(stays, [&] {
    heard += 'a';
    leaves.endLifetime();
    // A listener added during a call is first heard in the next one. The first call gives "a",
    // since leaves has just ended and c is too new. The second gives "a" and the first c, while
    // another c is added unheard.
    signal.listen(stays, [&] { heard += 'c'; });
  });
  signal.listen(leaves, [&] { heard += 'b'; });
  signal();
  signal();
  EXPECT_EQ(heard, "aac");
}

}  // namespace
}  // namespace rovido
