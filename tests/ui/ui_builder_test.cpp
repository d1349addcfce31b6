// Laying objects out edge to edge inside nested levels, the tagged values and the status indicator.
#include <optional>
#include <stdexcept>

#include "engine/text.h"
#include "support/widget_test.h"
#include "ui/set_component.h"
#include "ui/ui_builder.h"

namespace rovido {
namespace {

// Supplies boxes 20 high, so a box reaches 10 above and below a central anchor, and one builder
// whose open levels the tests stack and close.
class Builder : public WidgetTest {
 protected:
  Rectangle& box(Group& parent, double width, Point anchor = Anchor::center) {
    auto& rectangle = parent.add<Rectangle>(Size{width, 20});
    rectangle.setAnchor(anchor);
    return rectangle;
  }

  UIBuilder UIB;
};

TEST_F(Builder, InAGroupRootPlacementsCountFromTheGroupsOrigin) {
  Group& row = page().add();
  row.setPosition({200, 300});
  UIBuilder::Level level = UIB._begin(row);
  Rectangle& icon = box(page(), 40);
  Rectangle& name = box(page(), 80, Anchor::left);
  // Both boxes were created on the page; this call moves them into the row and lists them as
  // components of the level.
  const auto placed = level.asUI({&icon, &name}, true);
  EXPECT_EQ(icon.parent(), &row);
  EXPECT_EQ(name.parent(), &row);
  EXPECT_THAT(level.components(), ElementsAre(&icon, &name));

  placed[0].right(name);
  // The icon is 40 wide about the group's origin, so its right edge is at 20. The row's own
  // position of 200, 300 does not enter, because children use the group's coordinates.
  EXPECT_EQ(name.x(), 20);
  Rectangle& subtitle = box(row, 60, Anchor::topLeft);
  placed[1].anchorBottom(subtitle);
  // The name stands at x 20 by now, yet the subtitle gets x 0: under a group root the reference is
  // the origin, and only the object's size is taken from it. Half of the height of 20 gives y 10.
  EXPECT_EQ(subtitle.position(), (Point{0, 10}));
  level.ui(row).fill(1, 0, 0);
  // Filling a group colours its children, with channels from 0 to 1.
  EXPECT_EQ(icon.fill(), rgb(255, 0, 0));
}

TEST_F(Builder, BesideARectangleRootPlacementsCountFromTheObjectsPosition) {
  Rectangle& frame = box(page(), 200);
  frame.setPosition({100, 50});
  UIBuilder::Level level = UIB._begin(frame);
  EXPECT_FALSE(level.rootIsGroup());
  EXPECT_TRUE(UIBuilder::isGroup(page()));

  Rectangle& price = box(page(), 50, Anchor::left);
  level.ui().left(price);
  // The frame reaches from 0 to 200, and the price, 50 wide with its anchor on its left edge, has
  // to start at -50 to end at 0.
  EXPECT_EQ(price.x(), -50);
  EXPECT_EQ(price.right(), frame.left());
  Group& empty = page().add();
  level.ui().anchorLeft(empty);
  // An empty group has no extent, so it lands right on the frame's left edge, level with the
  // frame's anchor.
  EXPECT_EQ(empty.position(), (Point{0, 50}));

  Rectangle& badge = box(page(), 30);
  level.component(badge);
  EXPECT_EQ(badge.position(), frame.position());
  // A rectangle cannot hold children, so the component becomes a sibling of the root and starts at
  // the root's position.
  EXPECT_EQ(badge.parent(), frame.parent());
  level.ui().rightTop(badge);
  // The frame's right edge at 200 plus half of the badge's 30 gives 215; its top at 40 less half
  // of the badge's height gives 30.
  EXPECT_EQ(badge.position(), (Point{215, 30}));
  EXPECT_EQ(level.ratioWidth(0.5), 100);
}

TEST_F(Builder, TranslateMovesOnlyTheInnermostLevel) {
  Group& outer = page().add();
  UIBuilder::Level outerLevel = UIB._begin(outer);
  Rectangle& title = box(page(), 40);
  outerLevel.component(title);
  Group& inner = outer.add();
  {
    UIBuilder::Level innerLevel = UIB._begin(inner);
    EXPECT_EQ(UIB.depth(), 2);
    // The base is the root of the outermost open level, not of the innermost one.
    EXPECT_EQ(UIB.base(), &outer);
    Rectangle& icon = box(page(), 40);
    innerLevel.component(icon);
    innerLevel.translate(10, 0);
    EXPECT_EQ(inner.x(), 10);
    // The inner root and its component both receive the offset, while the outer root and its title
    // keep their places.
    EXPECT_EQ(icon.x(), 10);
    EXPECT_EQ(title.x(), 0);
    EXPECT_EQ(outer.x(), 0);
  }
  EXPECT_EQ(UIB.depth(), 1);
}

// A is 200 x 20 about its centre, at 100, 50 when the root is the frame itself; B is 40 x 30 with its anchor
// at a quarter across and three quarters down, so that it reaches 10 left, 30 right, 22.5 up and 7.5 down.
struct PlacementCase {
  const char* name;
  // A pointer to the member function lets a single loop run every placement against the same pair
  // of objects.
  void (UIBuilder::UI::*place)(DisplayObject&) const;
  Point besideARectangle;  // from A's position
  Point inAGroup;          // from the group's origin
};

// A start value that differs from every expected result. A placement that sets one axis has to
// leave the other at this value.
constexpr Point untouched{7, 9};

const PlacementCase placementCases[] = {
    {"left", &UIBuilder::UI::left, {-30, untouched.y}, {-130, untouched.y}},
    {"right", &UIBuilder::UI::right, {210, untouched.y}, {110, untouched.y}},
    {"top", &UIBuilder::UI::top, {untouched.x, 32.5}, {untouched.x, -17.5}},
    {"bottom", &UIBuilder::UI::bottom, {untouched.x, 82.5}, {untouched.x, 32.5}},
    {"anchorLeft", &UIBuilder::UI::anchorLeft, {-30, 50}, {-130, 0}},
    {"anchorRight", &UIBuilder::UI::anchorRight, {210, 50}, {110, 0}},
    {"anchorTop", &UIBuilder::UI::anchorTop, {100, 32.5}, {0, -17.5}},
    {"anchorBottom", &UIBuilder::UI::anchorBottom, {100, 82.5}, {0, 32.5}},
    {"leftTop", &UIBuilder::UI::leftTop, {-30, 32.5}, {-130, -17.5}},
    {"leftBottom", &UIBuilder::UI::leftBottom, {-30, 82.5}, {-130, 32.5}},
    {"rightBottom", &UIBuilder::UI::rightBottom, {210, 82.5}, {110, 32.5}},
    {"rightTop", &UIBuilder::UI::rightTop, {210, 32.5}, {110, -17.5}},
};

TEST_F(Builder, EachPlacementPutsBEdgeToEdgeWithA) {
  // Take "right": A ends at 200 and B reaches 10 left of its anchor, so B goes to 210, or to 110
  // when A is centred on a group's origin. For "top", A's upper edge at 40 less B's 7.5 downwards
  // gives 32.5, and in the group -10 less 7.5 gives -17.5.
  for (const PlacementCase& placement : placementCases) {
    SCOPED_TRACE(placement.name);
    Rectangle& b = page().add<Rectangle>(Size{40, 30});
    b.setAnchor({0.25, 0.75});
    {
      Rectangle& frame = box(page(), 200);
      frame.setPosition({100, 50});
      UIBuilder::Level level = UIB._begin(frame);
      // B is used twice for each placement, so the result of the first round must be cleared
      // before the second.
      b.setPosition(untouched);
      (level.ui().*placement.place)(b);
      EXPECT_EQ(b.position(), placement.besideARectangle);
    }
    {
      Group& row = page().add();
      // The offset of the row is the same as the frame's above, but it must not show up in the
      // results, which count from the row's origin.
      row.setPosition({100, 50});
      UIBuilder::Level level = UIB._begin(row);
      Rectangle& a = box(page(), 200);
      level.component(a);
      b.setPosition(untouched);
      (level.ui(a).*placement.place)(b);
      EXPECT_EQ(b.position(), placement.inAGroup);
    }
  }
}

TEST_F(Builder, FillColoursTheTextsOfAGroupToo) {
  Group& row = page().add();
  Text& name = row.add<Text>(TextOptions{.text = "Gyeongbokgung", .fontSize = 14, .color = black});
  Rectangle& back = row.add<Rectangle>(Size{10, 10}, black);
  UIBuilder::Level level = UIB._begin(row);
  // One call reaches a text's colour and a rectangle's fill alike, the alpha of 0.5 included.
  level.ui(row).fill(0, 0, 1, 0.5);
  EXPECT_EQ(name.color(), (Color{0, 0, 1, 0.5}));
  EXPECT_EQ(back.fill(), (Color{0, 0, 1, 0.5}));
}

// A placement object kept past its level places against whichever level is open when it is used.
TEST_F(Builder, AKeptPlacementFollowsTheLevelOpenWhenItIsUsed) {
  std::optional<UIBuilder::UI> kept;
  Rectangle& icon = box(page(), 40);
  {
    Group& row = page().add();
    UIBuilder::Level level = UIB._begin(row);
    level.component(icon);
    kept = level.ui(icon);
  }
  icon.setX(30);
  Rectangle& name = box(page(), 80, Anchor::left);
  name.setPosition({5, 6});
  // No level is open here, so the call leaves the name where it was.
  kept->right(name);
  EXPECT_EQ(name.position(), (Point{5, 6}));

  Rectangle& frame = box(page(), 200);
  frame.setPosition({100, 50});
  UIBuilder::Level level = UIB._begin(frame);
  kept->anchorRight(name);
  // The root is now a rectangle, so the icon's own position counts: 30 plus half of its 40 gives
  // 50, at the icon's y of 0. The frame's position of 100, 50 plays no part.
  EXPECT_EQ(name.position(), (Point{50, 0}));
}

TEST_F(Builder, SetRootClosesTheLevelAndItsScopeThenEndsNothingMore) {
  Group& outer = page().add();
  UIBuilder::Level outerLevel = UIB._begin(outer);
  {
    UIBuilder::Level level = UIB._begin(page());
    Rectangle& badge = box(page(), 10);
    level.component(badge);
    EXPECT_EQ(UIB.depth(), 2);
    Rectangle& other = box(page(), 10);
    other.setPosition({40, 40});
    // Replaces the root and closes the level in one step, ahead of the end of its scope, and
    // empties its list of components.
    const UIBuilder::UI& placed = level.setRoot(other);
    EXPECT_EQ(UIB.depth(), 1);
    EXPECT_FALSE(level.isOpen());
    EXPECT_EQ(&level.root(), &other);
    EXPECT_THAT(level.components(), IsEmpty());
    // The outer level is current again, and its root is a group.
    Rectangle& price = box(page(), 20, Anchor::left);
    placed.right(price);
    // Half of the other box's width of 10. Its position of 40, 40 is left out because the outer
    // root, now current, is a group.
    EXPECT_EQ(price.x(), 5);
  }
  // The destructor of the closed level has run by now and must not have taken the outer level off
  // the stack as well.
  EXPECT_EQ(UIB.depth(), 1);
  EXPECT_EQ(UIB.base(), &outer);
}

TEST_F(Builder, ALevelClosesWithItsScope) {
  {
    UIBuilder::Level level = UIB._begin(page());
    EXPECT_EQ(UIB.base(), &page());
  }
  EXPECT_EQ(UIB.depth(), 0);
  // With no level open there is no base, so a caller has to expect null here.
  EXPECT_EQ(UIB.base(), nullptr);
}

TEST(TaggedValues, PaintKeepsOnlyTheChannelsGiven) {
  // Channels are given from 0 to 255 and stored from 0 to 1, so 255 becomes 1 and 51 becomes 0.2.
  // The paintf form below takes values from 0 to 1 unchanged.
  const Paint red = paint({.r = 255});
  EXPECT_EQ(red.color[0], 1);
  EXPECT_FALSE(red.color[1] || red.color[2] || red.color[3]);
  EXPECT_THAT(paintf({.r = 0.2, .g = 0.4, .b = 0.6, .a = 1}).color, ElementsAre(0.2, 0.4, 0.6, 1));
  EXPECT_EQ(paint({.g = 51}).color[1], 0.2);
  EXPECT_EQ(check(paint({})), ListType::PAINT);
  EXPECT_EQ(check(tag("name", 3)), ListType::TAG);
  // The kind of a plain value is known at compile time.
  static_assert(check(42) == ListType::BUILT_IN);
}

using Indicator = WidgetTest;

TEST_F(Indicator, StateSwitchesBetweenTheTrueAndTheFalseEntries) {
  Rectangle& on = page().add<Rectangle>(Size{10, 10});
  Rectangle& off = page().add<Rectangle>(Size{10, 10});
  // The indicator takes both boxes out of the page as its own children and starts with the first
  // entry shown.
  StatusIndicator& indicator = newStatusIndicator(page(), {{true, on}, {false, off}});
  EXPECT_EQ(on.parent(), &indicator);
  EXPECT_TRUE(on.isVisible());
  EXPECT_FALSE(off.isVisible());
  EXPECT_EQ(check(groupOBJ(indicator)), ListType::GROUP_OBJ);
  EXPECT_EQ(check(displayOBJ(on)), ListType::DISPLAY_OBJ);

  indicator.state(false);
  EXPECT_FALSE(on.isVisible());
  EXPECT_TRUE(off.isVisible());
  indicator.state(true);
  EXPECT_TRUE(on.isVisible());
  EXPECT_FALSE(off.isVisible());
  EXPECT_EQ(indicator.active(), &on);
  // A name that is not among the entries changes nothing, and the last valid entry stays active.
  indicator.state("unknown");
  EXPECT_EQ(indicator.active(), &on);
}

TEST_F(Indicator, AFunctionEntrySetsARevertThatTheNextSwitchRuns) {
  Rectangle& plain = page().add<Rectangle>(Size{10, 10});
  Rectangle& bold = page().add<Rectangle>(Size{10, 10});
  StatusIndicator& indicator = newStatusIndicator(
      page(), {{"plain", plain}, {"bold", bold}, {"dim", [this](DisplayObject* active, Action& reverted) {
                                                    log.push_back(active ? "dim shown one" : "dim nothing");
                                                    active->setAlpha(0.5);
                                                    reverted = [active, this] {
                                                      active->setAlpha(1);
                                                      log.emplace_back("revert");
                                                    };
                                                  }}});
  indicator.state("dim");
  EXPECT_EQ(plain.alpha(), 0.5);
  EXPECT_TRUE(indicator.hasPendingRevert());
  // The switch first runs the stored undo, so the plain box regains its alpha of 1, and it is then
  // hidden in favour of the bold one. Without the undo it would still be half clear when shown
  // again.
  indicator.state("bold");
  EXPECT_EQ(plain.alpha(), 1);
  EXPECT_FALSE(plain.isVisible());
  EXPECT_FALSE(indicator.hasPendingRevert());
  EXPECT_THAT(log, ElementsAre("dim shown one", "revert"));
}

TEST_F(Indicator, ANameGivenTwiceIsRefusedBeforeAnythingMoves) {
  Rectangle& first = page().add<Rectangle>(Size{10, 10});
  Rectangle& second = page().add<Rectangle>(Size{10, 10});
  try {
    // The boolean true is filed under the name "_true_", so these two entries collide although
    // they are written differently.
    newStatusIndicator(page(), {{true, first}, {"_true_", second}});
    ADD_FAILURE() << "a repeated name was taken";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "This index is exist data.");
  }
  // Names have to be checked before any object is moved; otherwise the first box would already be
  // a child of an indicator that was never finished.
  EXPECT_EQ(first.parent(), &page());
  EXPECT_EQ(second.parent(), &page());
}

}  // namespace
}  // namespace rovido
