/*
 * Lets a member type a comment and sends it as a new, tagging or changed one, depending on the
 * route's type. create() builds the field and button, the native field is shown and hidden along
 * with the screen, and submit() closes the editor before the request goes out. What the answer
 * needs is therefore copied into the reply rather than read from the editor.
 */
#include "scenes/review/write_comment.h"

#include "ui/buttons.h"
#include "ui/native_displays.h"

namespace rovido::scenes {
namespace {

using Mode = routes::WriteComment::Type;

std::string_view titleKey(Mode type) {
  switch (type) {
    case Mode::tag: return "tag_comment";
    case Mode::modify: return "modify";
    // Leaves the switch for the shared return below, which also gives a value outside the enum a
    // title.
    case Mode::general: break;
  }
  return "comment";
}

}  // namespace

void WriteComment::create() {
  ScreenFrame& frame =
      newScreenFrame(*this, {.title = app.getMessage(titleKey(params.type)), .button = BackButton::close});
  const Size fieldSize{480_w, 120_w};
  const double top = frame.bodyArea().top + 60_h;

  field_ = &getTextField(frame.body, {.size = fieldSize, .placeholder = app.getMessage("input_comment")});
  // The position is the field's centre, so half its height is added to keep its upper edge at
  // `top`.
  field_->setPosition({screen().centerX, top + fieldSize.height / 2});
  // The old text is filled in just for a change, and only if the route brought the comment; a tag
  // starts empty although it carries one too.
  if (params.type == Mode::modify && params.comment_info) field_->setText(params.comment_info->comment);
  frame.body.add<Rectangle>(Size{fieldSize.width, 2}, COLOR::TITLE_LINE_COLOR)
      .place(Anchor::top, {screen().centerX, top + fieldSize.height + 6_h});

  frame.body
      .add<LabelButton>(LabelButtonOptions{.label = app.getMessage("submit_comment"),
                                           .size = {fieldSize.width, 100_h},
                                           .action = [this] { submit(); }})
      .place(Anchor::top, {screen().centerX, top + fieldSize.height + 60_h});
}

// The field is shown after the opening motion and hidden as the closing one begins, so it is not
// on view while the screen moves.
void WriteComment::afterShow() { field_->show(); }

void WriteComment::beganHide() { field_->hide(); }

// One tap sends once. The editor starts closing first; the answer works on the review's screen, through a
// callback that ends with that screen.
void WriteComment::submit() {
  if (sent_) return;
  sent_ = true;
  // Read before backScene() starts the closing, which hides the field.
  const std::string text = field_->getText();
  stack().backScene();

  const routes::WriteComment& route = params;
  const Id& review_id = route.review_info.id;
  const Id& tour_id = route.review_info.content_info.id;
  // The callback is captured by value, so it stays valid once the route has gone with the editor.
  // An answer that did not save the comment is not passed on.
  const auto onSaved = [callBack = route.callBack](const CommentSave& save) {
    if (save.saved) callBack(save);
  };
  // The stack outlives the editor, which is gone by the time the answer comes.
  Reply<CommentSave> reply{.owner = stack(), .onOk = onSaved};
  switch (route.type) {
    case Mode::general: return app.RVN.writeReviewComment(review_id, tour_id, text, std::move(reply));
    case Mode::tag: {
      // Without a comment to tag, the user id and nickname go out as those of a default
      // CommentInfo.
      const CommentInfo tagged = route.comment_info.value_or(CommentInfo{});
      return app.RVN.writeReviewTagComment(review_id, tour_id, text, tagged.user_id, tagged.nickname,
                                           std::move(reply));
    }
    case Mode::modify: {
      const Id comment_id = route.comment_info ? route.comment_info->id : Id{};
      return app.RVN.writeReviewModifyComment(review_id, tour_id, text, comment_id, std::move(reply));
    }
  }
}

}  // namespace rovido::scenes
