/*
 * Opens alerts, questions and choosers on a blank page and checks how they close, what they report
 * and how they cover native text fields. Callbacks write words into the fixture's log, which a
 * test compares in order. A closed dialog must leave neither a child in AlertLayer nor a back-key
 * action on the page, which is checked after settling because closing fades.
 */
#include "ui/dialogs.h"

#include "engine/text.h"
#include "support/widget_test.h"
#include "ui/native_displays.h"

namespace rovido {
namespace {

class Dialogs : public WidgetTest {
 protected:
  void ask(DisplayObject& owner) {
    showConfrm(owner, {.text = "Sure?", .okCallBack = note("ok"), .cancelCallBack = [this](CancelCode code) {
                         // The code is logged as its number: 22 for the no button, 11 for a touch
                         // elsewhere, the question's own text included.
                         log.push_back(std::to_string(static_cast<int>(code)));
                       }});
    settle();
  }

  bool allClosed() {
    settle();
    return ui().AlertLayer.children().empty() && page().backActionCount() == 0;
  }
};

TEST_F(Dialogs, EachWayOfClosingAQuestionReportsOnceAndLeavesNothingBehind) {
  // Fills the screen beneath the dialog, so a touch that got through would show up in the log as a
  // press.
  addControl(page(), Rect::at({}, screen().size()));
  // The last way, the back key, closes without calling either callback.
  const std::pair<Action, std::vector<std::string>> ways[] = {{[&] { tap(message("yes")); }, {"ok"}},
                                                              {[&] { tap(message("no")); }, {"22"}},
                                                              {[&] { tap(corner); }, {"11"}},
                                                              {[&] { tap("Sure?"); }, {"11"}},
                                                              {[&] { page().stack().back(); }, {}}};
  for (const auto& [close, reported] : ways) {
    ask(page());
    close();
    tap(corner);  // while it fades
    EXPECT_TRUE(allClosed());
    EXPECT_EQ(takeLog(), reported);
  }
}

TEST_F(Dialogs, ADialogOpenedByAnAnswerKeepsItsOwnBackKeyAction) {
  // The question opens inside the first alert's callback, while that alert is closing; its
  // clean-up must not take away the new back-key action.
  showAlert(page(), {.text = "First", .okCallBack = [&] { ask(page()); }});
  settle();
  tap(message("yes"));
  settle();
  EXPECT_TRUE(sees("Sure?"));
  page().stack().back();
  EXPECT_TRUE(allClosed());
}

TEST_F(Dialogs, ADialogGoesWithItsOwner) {
  Group& owner = page().add();
  ask(owner);
  // Removing the owner closes the question without an answer, so neither callback runs.
  owner.remove();
  EXPECT_TRUE(allClosed());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Dialogs, ALabelGetsItsOwnColourBackWhenThePressSlidesOff) {
  auto& content = page().add<Rectangle>(Size{200, 100});
  showCustomConfirm(page(),
                    {.obj = content, .okCallBack = note("ok"), .label_yes = "Go", .color_label_yes = black});
  settle();
  EXPECT_EQ(content.stageBounds().center(), middle - (Point{0, 25}));

  const Point button = find("Go")->bounds.center();
  // The button's group has its text as the last child; the reference cast throws if that changes.
  const auto& label = dynamic_cast<Text&>(*ui().listenersAt(button).front()->asGroup()->children().back());
  touch(TouchPhase::began, button);
  EXPECT_EQ(label.color(), white);
  touch(TouchPhase::moved, corner);
  touch(TouchPhase::ended, corner);
  EXPECT_EQ(label.color(), black);
  EXPECT_THAT(log, IsEmpty());
  tap("Go");
  EXPECT_TRUE(allClosed());
  EXPECT_THAT(log, ElementsAre("ok"));
}

TEST_F(Dialogs, TheChooserHidesBeforeItReportsTheChoicesNumber) {
  const auto open = [&](const std::vector<Choice>& choices) {
    getPopupSelect(page(), choices).setHideCallBack(note("hide"));
    settle();
  };
  // Choices count from 1, so Delete reports 2.
  open({{"Edit"}, {"Delete", [&](int number) { log.push_back(std::to_string(number)); }}});
  tap("Delete");
  EXPECT_TRUE(allClosed());
  // A chooser without choices still opens and reports its hiding.
  open({});
  tap(middle);
  EXPECT_TRUE(allClosed());
  EXPECT_THAT(log, ElementsAre("hide", "2", "hide"));
}

TEST_F(Dialogs, NativeFieldsDoNotShineThrough) {
  auto& box = getTextField(page(), {.size = {200, 100}, .placeholder = "Comment"});
  box.setPosition(middle);
  box.show();
  ask(page());
  EXPECT_FALSE(sees("Comment"));
  tap(corner);
  // No settle() before this: the field is back while the dialog still fades.
  EXPECT_TRUE(sees("Comment"));
}

// They would lie over the screen that slides in.
TEST_F(Dialogs, NativeFieldsStayCoveredWhileTheScreenThatADialogOpensSlidesIn) {
  auto& box = getTextField(page(), {.size = {200, 100}, .placeholder = "Comment"});
  box.setPosition(middle);
  box.show();
  showAlert(page(), {.text = "Go on?", .okCallBack = [&] { ui().mc_home.go(BlankRoute{}); }});
  settle();
  tap(message("yes"));
  // Stops in the middle of the slide, which the next check confirms; after settle() it would be
  // over.
  wait(100ms);
  EXPECT_TRUE(ui().pageMoveState());
  EXPECT_FALSE(sees("Comment"));
  settle();
  page().stack().back();
  settle();
  EXPECT_TRUE(sees("Comment"));
}

// A push message can open a screen while a dialog of the one beneath is still up.
TEST_F(Dialogs, NativeFieldsOfAScreenOpenedMeanwhileStayCoveredToo) {
  ask(page());
  ui().mc_home.go(BlankRoute{});
  settle();
  // page() is now the new screen, so this field is not on the dialog's own page and must be
  // covered all the same.
  auto& box = getTextField(page(), {.size = {200, 100}, .placeholder = "Comment"});
  box.setPosition(middle);
  box.show();
  settle();
  EXPECT_FALSE(sees("Comment"));
  tap(corner);
  EXPECT_TRUE(sees("Comment"));
}

}  // namespace
}  // namespace rovido
