/*
 * Checks how the tab bar switches layers, reacts to a held finger and hides while a watched list
 * scrolls. The fixture builds five tabs, each with its own layer on the page and a pair of notes,
 * "+name" for being selected and "-name" for being left. Tests switch tabs by touch or from code
 * and read the shared log for the order of these calls.
 */
#include "ui/tab_bar.h"

#include "support/widget_test.h"
#include "ui/list_view.h"

namespace rovido {
namespace {

class TabBarTest : public WidgetTest {
 protected:
  std::vector<MenuTab> tabs() {
    std::vector<MenuTab> entries;
    for (const std::string name : {"home", "travel", "stamp", "experience", "mypage"}) {
      const std::string stem = G_IMG_DIR + "menu/btn_" + name;
      layers.push_back(&page().add());
      entries.push_back(
          {stem + "_a.png", stem + "_b.png", *layers.back(), note("+" + name), note("-" + name)});
    }
    return entries;
  }

  // Must stay declared before `bar`: members are initialised in this order, and the initialiser of
  // `bar` calls tabs(), which fills this vector.
  std::vector<Group*> layers;
  TabBar& bar = ui().MenuLayer.add<TabBar>(tabs());
};

TEST_F(TabBarTest, TabsAreVisitedFromLeftToRight) {
  EXPECT_FALSE(bar.rewind());
  tap("btn_experience_a.png");
  tap("btn_travel_a.png");
  tap("btn_travel_b.png");
  // Of the two tabs in a change the left one is told first, whether it is being left or selected.
  // Going from home to experience logs "-home" first, going back to travel logs "+travel" first.
  // Tapping the selected travel tab adds nothing.
  EXPECT_THAT(takeLog(), ElementsAre("-home", "+experience", "+travel", "-experience"));
  EXPECT_TRUE(layers[1]->isShown());
  EXPECT_FALSE(layers[3]->isShown());
  EXPECT_TRUE(bar.rewind());
  // Home is already current after the rewind, yet selecting it from code runs its action again,
  // without a "-" call.
  bar.changeTab(1);
  EXPECT_THAT(log, ElementsAre("+home", "-travel", "+home"));
}

TEST_F(TabBarTest, HoldingATabSelectsItUnlessTheFingerSlidesOff) {
  const Point stamp = find("btn_stamp_a.png")->bounds.center();
  touch(TouchPhase::began, stamp);
  touch(TouchPhase::moved, middle);
  wait(600ms);
  touch(TouchPhase::ended, middle);
  EXPECT_EQ(bar.current_tab(), 1);

  touch(TouchPhase::began, stamp);
  // Half a second of holding selects the tab while the finger is still down, and the lift
  // afterwards does not select it a second time.
  wait(500ms);
  EXPECT_EQ(bar.current_tab(), 3);
  touch(TouchPhase::ended, stamp);
  EXPECT_THAT(log, ElementsAre("-home", "+stamp"));
}

TEST_F(TabBarTest, OnlyAFlickOfTheWatchedListMovesTheBar) {
  auto& list = getScrollView(page(), {.frame = Rect::at({}, screen().size()), .bottomPadding = 5000});
  bar.targetScroll(list);
  frame();
  const auto shownAt = [&](double position) {
    list.scrollToPosition(position);
    settle();
    return sees("btn_home_b.png");
  };
  EXPECT_TRUE(shownAt(-7));
  EXPECT_FALSE(shownAt(-15));
  EXPECT_FALSE(shownAt(-3));
  EXPECT_TRUE(shownAt(-7));

  bar.disable();
  EXPECT_FALSE(shownAt(-500));
  EXPECT_FALSE(shownAt(-100));
  // A disabled bar stays away wherever the list goes; choosing a tab from code brings it back, and
  // the jump to -900 leaves it shown.
  bar.changeTab(1);
  EXPECT_TRUE(shownAt(-900));
}

}  // namespace
}  // namespace rovido
