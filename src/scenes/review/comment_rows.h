// The comments under a review: a row for each, and the list that stacks them with the more row beneath.
#pragma once

#include <vector>

#include "api/review.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido {
struct Services;
}

namespace rovido::scenes {

// One comment: the writer's picture, the nickname and date, and the text after its tagged nicknames. It
// stands by the middle of its top edge.
class CommentRow final : public Group {
 public:
  // `pagingId` is the id that the server pages by, which an edited comment keeps.
  CommentRow(Group& parent, Services& app, Id pagingId, CommentInfo info,
             std::function<void(CommentRow&)> onTap);

  double bandHeight() const { return bandHeight_; }
  bool isDeleted() const { return deleted_; }
  // The nickname and the text give way to the words that say the comment is gone; the row no longer opens.
  void markDeleted();
  // Replaced: on its way out, it no longer opens.
  void leave() { leaving_ = true; }

  const Id pagingId;
  const CommentInfo info;

 private:
  Services& app_;
  Text* nickname_ = nullptr;
  DisplayObject* text_ = nullptr;
  double bandHeight_ = 0;
  bool deleted_ = false;
  bool leaving_ = false;
};

// The rows top to bottom, 2 units apart from a given top, and the more row under the last one.
class CommentList {
 public:
  CommentList(Group& parent, Services& app, std::function<void(CommentRow&)> onRowTap, Action onMore);

  CommentRow& append(const CommentInfo& info);
  CommentRow& prepend(const CommentInfo& info);
  // The new row takes the old one's place and slides in, while the old one slides away and goes.
  CommentRow& replace(CommentRow& old, const CommentInfo& info);

  bool empty() const { return rows_.empty(); }
  size_t size() const { return rows_.size(); }
  CommentRow* top() const { return rows_.empty() ? nullptr : rows_.front(); }
  CommentRow* bottom() const { return rows_.empty() ? nullptr : rows_.back(); }

  // The more row is there only when the review had more comments than its first page.
  void addMoreRow();
  bool hasMoreRow() const { return more_ != nullptr; }
  void showMoreRow(bool shown);

  // Stands everything from `top` down and says where it ends.
  double layOut(double top);

 private:
  CommentRow& build(Id pagingId, const CommentInfo& info);

  Group& parent_;
  Services& app_;
  std::function<void(CommentRow&)> onRowTap_;
  Action onMore_;
  std::vector<CommentRow*> rows_;
  Group* more_ = nullptr;
  Rectangle* moreBg_ = nullptr;
};

}  // namespace rovido::scenes
