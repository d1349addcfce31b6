/*
 * Builds small trees of groups, boxes and containers on a test stage and checks their bounds,
 * their removal and the native widgets that follow them. Bounds are read straight after a change,
 * with no frame between. Removal has two steps: an object stops being alive at once, but still
 * counts on the stage until a later frame frees it, and the tests look at both moments.
 */
#include "engine/engine_test.h"
#include "engine/native_views.h"
#include "harness/headless_phone.h"

namespace rovido {
namespace {

using DisplayTree = EngineTest;

TEST_F(DisplayTree, AnObjectStandsByItsAnchorAndAGroupByItsOrigin) {
  Group& group = root.add();
  Rectangle& box = addBox(group, {10, 10, 50, 30});
  group.add();  // an empty group takes no room
  group.setPosition({100, 100});
  EXPECT_EQ(group.bounds(), (Rect{110, 110, 150, 130}));

  group.setAnchor(Anchor::bottomRight);
  // The anchor now places the contents' own corner at (100, 100), whatever their offset inside the
  // group: 40 by 20 gives 60 to 100 and 80 to 100.
  EXPECT_EQ(group.bounds(), (Rect{60, 80, 100, 100}));
  box.setWidth(60);
  group.setScale(2);
  // The box is 60 by 20, doubled to 120 by 40, and its bottom right corner stays at (100, 100), so
  // its left edge is at -20.
  EXPECT_EQ(box.stageBounds(), (Rect{-20, 60, 100, 100}));
  group.setTop(0).setLeft(0);
  EXPECT_EQ(group.bounds(), (Rect{0, 0, 120, 40}));
}

TEST_F(DisplayTree, AGroupsBoundsFollowEveryChangeBeneathIt) {
  addBox(root, {0, 0, 10, 10});
  Group& inner = root.add().add();
  Rectangle& box = addBox(inner, {0, 0, 20, 20});
  EXPECT_EQ(root.right(), 20);
  box.setX(100).setVisible(false);
  // A box 20 wide, centred on 100, ends at 110. Being hidden does not take it out of the bounds.
  EXPECT_EQ(root.right(), 110);

  Container& window = root.add<Container>(Size{40, 40});
  box.moveTo(window);
  // The container counts with its own 40 by 40 about the origin. The box at 100 inside it does not
  // widen that, and the emptied group takes no room.
  EXPECT_EQ(root.bounds(), (Rect{-20, -20, 20, 20}));
  window.remove();
  EXPECT_EQ(root.bounds(), (Rect{0, 0, 10, 10}));
}

TEST_F(DisplayTree, RemovalEndsALifetimeAtOnceAndFreesItAfterTheFrame) {
  const size_t before = stage.objectCount();
  Group& group = root.add();
  Rectangle& box = addBox(group, {0, 0, 10, 10});
  const Weak<Rectangle> weak = box;
  box.after(1ms, note("timer"));
  box.transitionTo({.x = 50, .time = 1ms, .onComplete = note("motion")});

  group.remove();
  // Removing an object twice, or a child of a removed group, must do no harm.
  group.remove();
  box.remove();
  EXPECT_FALSE(weak);
  EXPECT_FALSE(group.add().alive());
  box.after(1ms, note("late timer"));
  // The group, the box and the group that was just added to the dead one are all still there,
  // though none is alive.
  EXPECT_EQ(stage.objectCount(), before + 3);

  rest();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(DisplayTree, AnObjectMayRemoveItselfWhileItIsBeingBuilt) {
  struct Doubter final : Group {
    explicit Doubter(Group& parent) : Group(parent) {
      // The base constructor has already put the object into its parent, so both calls act on a
      // tree that holds a half-built object.
      toBack();
      remove();
    }
  };
  EXPECT_FALSE(root.add<Doubter>().alive());
  EXPECT_THAT(root.children(), IsEmpty());
}

TEST_F(DisplayTree, ADyingObjectMayRemoveOthers) {
  struct Holder final : Group {
    explicit Holder(Group& parent) : Group(parent) {}
    Hold hold;
  };
  const size_t before = stage.objectCount();
  Group& other = root.add();
  auto& holder = root.add<Holder>();
  // The hold's callback removes the other group when the holder is freed, which is in the middle
  // of the stage's own clearing up. A single frame must free both.
  holder.hold = Hold(other, [&] { other.remove(); });
  holder.remove();
  frame();
  EXPECT_EQ(stage.objectCount(), before);
}

TEST_F(DisplayTree, ANativeWidgetFollowsItsAncestors) {
  const auto widgets = [this] {
    frame();
    return phone().widgets.visibleWidgets();
  };
  Group& group = root.add();
  group.add<WebView>(Size{40, 20});
  group.setPosition({100, 100});
  ASSERT_EQ(widgets().size(), 1);
  EXPECT_EQ(widgets()[0]->frame, (Rect{80, 90, 120, 110}));

  root.setAlpha(0);
  EXPECT_THAT(widgets(), IsEmpty());
  root.setAlpha(1);
  EXPECT_EQ(widgets().size(), 1);
  group.remove();
  // Read without a frame, unlike the checks above: a removed widget has to vanish at once.
  EXPECT_THAT(phone().widgets.visibleWidgets(), IsEmpty());
}

}  // namespace
}  // namespace rovido
