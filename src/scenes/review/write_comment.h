// The comment editor: a plain comment on a review, one that tags the writer of another comment, or a new
// text for one's own comment. It closes as it sends, and tells the review's screen once the server kept it.
#pragma once

#include "routes/review.h"
#include "scenes/screen.h"

namespace rovido {
class InlineTextBox;
}

namespace rovido::scenes {

class WriteComment final : public Screen<routes::WriteComment> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void afterShow() override;
  void beganHide() override;

  void submit();

  InlineTextBox* field_ = nullptr;
  bool sent_ = false;
};

}  // namespace rovido::scenes
