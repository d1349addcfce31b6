// One review in full: its photos, writer, score, text and place, its likes, and its comments with the menus
// that write, tag, edit, delete and report. The menus of one's own review edit or delete it.
#pragma once

#include <optional>

#include "routes/review.h"
#include "scenes/review/comment_rows.h"
#include "scenes/screen.h"

namespace rovido {
class CheckBox;
class ListView;
class PhotoSlider;
}  // namespace rovido

namespace rovido::scenes {

class ReviewDetail final : public Screen<routes::ReviewDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void beganRemove() override;

  double addPhotoArea(Group& page);
  double addWriterLine(Group& page, double top);
  double addContentLink(Group& page, double top);
  double addLikeBar(Group& page, double top);
  void addComments(Group& page);
  void addFloatingButtons();
  void layOut();

  void showLikeCount(int count);
  void onLikeToggled(bool liked);
  void openLikers();
  void openEditor(routes::WriteComment::Type type, CommentRow* row);

  void loadMore();
  void loadNewComments();
  void openCommentMenu(CommentRow& row);
  void replaceComment(CommentRow& row, const CommentSave& save);
  void deleteComment(CommentRow& row);

  void openReviewMenu();
  void report();
  void modifyReview();
  void deleteReview();

  bool isOwn(const Id& user_id) const;

  const ReviewInfo& info_ = params.info;
  ListView* scroll_ = nullptr;
  PhotoSlider* photos_ = nullptr;
  Text* likeText_ = nullptr;
  DisplayObject* noComment_ = nullptr;
  CheckBox* likeBox_ = nullptr;
  std::optional<CommentList> comments_;
  double likeBarBottom_ = 0;
};

}  // namespace rovido::scenes
