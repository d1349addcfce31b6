// The list object, the viewer overlay and the console.
#include <stdexcept>

#include "support/widget_test.h"
#include "ui/list_modules.h"

namespace rovido {
namespace {

TEST(ListObject, AddKeepsTheOrderAndACloneStandsApart) {
  List<std::string> list;
  list.add("one");
  list.add("two");
  list.add("three");
  // The copy is taken before the original changes again. The insert at 0 and the remove at 0
  // cancel out there, so the original ends with its three elements while the copy alone gains
  // "four".
  List<std::string> copy = list.clone();
  list.insert(0, "zero");
  list.remove(0);
  copy.add("four");
  EXPECT_THAT(list.elements(), ElementsAre("one", "two", "three"));
  EXPECT_THAT(copy.elements(), ElementsAre("one", "two", "three", "four"));
}

class Viewing : public WidgetTest {
 protected:
  // An animator that fades the overlay and notes each run and cancel.
  Animator fader(double alpha) {
    // Both callbacks hold the fixture's address to reach its log, so the animator must not be used
    // after the fixture has gone.
    return {.run =
                [this, alpha](Group& overlay) {
                  log.push_back("run");
                  return overlay.transitionTo({.alpha = alpha, .time = 100ms});
                },
            .cancel =
                [this](Task& animation) {
                  log.emplace_back("cancel");
                  animation.cancel();
                }};
  }

  Viewer viewer{ui()};
};

TEST_F(Viewing, TheOverlayIsBuiltOnlyWhenFirstUsed) {
  const size_t before = ui().objectCount();
  // Constructing a viewer must leave the object count as it was; the overlay comes with first use.
  Viewer unused(ui());
  EXPECT_EQ(ui().objectCount(), before);

  addControl(page(), Rect::at({}, screen().size()));
  viewer.show();
  settle();
  EXPECT_TRUE(viewer.overlay().isShown());
  EXPECT_EQ(viewer.background().size(), screen().size());
  // The control beneath fills the screen, so an empty log means that the shown overlay took the
  // tap. The same tap gets through once the viewer is hidden.
  tap(middle);
  EXPECT_THAT(log, IsEmpty());
  viewer.hide();
  tap(middle);
  EXPECT_THAT(log, ElementsAre("press", "tap"));
}

TEST_F(Viewing, SetDataShowsTheFirstItemAndRefusesAnUnknownType) {
  Rectangle& first = page().add<Rectangle>(Size{10, 10});
  Rectangle& second = page().add<Rectangle>(Size{10, 10});
  // The layout function logs how many children its group has, so "2" shows that both items were
  // already in place when it ran.
  viewer.view_type["row"] = [this](Group& items) { log.push_back(std::to_string(items.children().size())); };
  viewer.setData({.type = "row", .items = {&first, &second}});
  EXPECT_THAT(log, ElementsAre("2"));
  EXPECT_TRUE(first.isVisible());
  EXPECT_FALSE(second.isVisible());

  Rectangle& third = page().add<Rectangle>(Size{10, 10});
  try {
    viewer.setData({.type = "grid", .items = {&third}});
    ADD_FAILURE() << "an unknown type was laid out";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Does not exist view_type.");
  }
  // The throw does not undo the call: the two earlier items and the refused one make 3, and the
  // refused one already hangs under the overlay.
  EXPECT_EQ(viewer.list().size(), 3);
  EXPECT_EQ(third.parent()->parent(), &viewer.overlay());
}

TEST_F(Viewing, ASecondShowWhileAnAnimationIsPendingShowsAtOnce) {
  Group& parent = ui().ViewerLayer;
  viewer.attach(parent);
  EXPECT_EQ(viewer.overlay().parent(), &parent);

  viewer.show(fader(0.5));
  settle();
  // Settling does not end the pending state. The fade has reached 0.5, yet the overlay stays
  // invisible until a second show or idle() comes.
  EXPECT_FALSE(viewer.overlay().isVisible());
  EXPECT_EQ(viewer.overlay().alpha(), 0.5);
  viewer.show(fader(0.2));
  EXPECT_TRUE(viewer.overlay().isVisible());
  // The second show gives up on the pending animation without running its own animator, hence a
  // single "run".
  EXPECT_THAT(takeLog(), ElementsAre("run"));

  viewer.hide(fader(0));
  EXPECT_THAT(takeLog(), ElementsAre("cancel", "run"));
  // After idle() nothing is pending, so the next show has nothing to cancel and logs "run" alone.
  viewer.idle();
  EXPECT_FALSE(viewer.hasPendingAnimation());
  viewer.show(fader(1));
  EXPECT_THAT(log, ElementsAre("run"));
}

TEST(ConsoleStub, BindTakesOnlyTablesAndOutputKeepsAnything) {
  Console console;
  console.bind(Json::object({{"name", "log"}}));
  // Objects and arrays both pass as tables, while a plain text throws and is not counted.
  console.bind(Json::array({1, 2}));
  try {
    console.bind("text");
    ADD_FAILURE() << "a text was bound";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "");
  }
  console.output(3);
  console.output("three");
  // Showing adds nothing to the outputs, which stay at the two values given above.
  console.show("anything");
  EXPECT_EQ(console.bound().size(), 2);
  ASSERT_EQ(console.outputs().size(), 2);
  EXPECT_EQ(console.outputs()[1].text(), "three");
}

}  // namespace
}  // namespace rovido
