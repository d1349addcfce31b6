#include "scenes/settings/notice.h"

#include "api/rovido_network.h"
#include "managers/scene_link.h"
#include "ui/labels.h"
#include "ui/ui.h"

namespace rovido::scenes {
namespace {

constexpr double titleSize = 16;
constexpr double minTitleSize = 12;  // a title that would need less ends in an ellipsis
constexpr double dateSize = 12;
double lineGap() { return 8_h; }
double awardWidth() { return 64_h; }

double cardContentHeight() {
  return Font{FONT::NORMAL, titleSize}.lineHeight() + lineGap() + Font{FONT::NORMAL, dateSize}.lineHeight();
}

// The title, after the badge while the notice has not been read. Its top-left corner is the content's. The
// detail shows it whole.
DisplayObject& newNoticeTitle(Group& content, const NoticeInfo& notice, Weak<AwardTitle>& award) {
  const double width = SupportList::contentWidth() - (notice.is_read ? 0 : awardWidth() + 10_h);
  const std::string title =
      ellipsized(content.stage().fonts, notice.title, {FONT::NORMAL, minTitleSize}, width);
  if (notice.is_read) {
    return getFixWidthText(content, {.text = title,
                                     .width = width,
                                     .fontSize = titleSize,
                                     .min_fontSize = minTitleSize,
                                     .align = Align::left});
  }
  AwardTitle& shown = getAwardTitle(content, {.text = title,
                                              .text_award = "NEW",
                                              .award_width = awardWidth(),
                                              .fontSize = titleSize,
                                              .min_fontSize = minTitleSize,
                                              .width = width});
  award = shown;
  return shown;
}

}  // namespace

void Notice::create() {
  list_.emplace(
      *this, SupportListOptions{
                 .title = app.getMessage("notice"),
                 .contentHeights = std::vector<double>(params.notice_info.size(), cardContentHeight()),
                 .renderCard = [this](Group& content, size_t index) { return renderCard(content, index); }});
}

void Notice::beganShow() { list_->beganShow(); }

// Coming back from a notice says nothing; the settings open a new list, which says it again.
void Notice::afterShow() {
  onFirstShow([this] { app.RVN.viewNotice(); });
}

void Notice::beganHide() { list_->beganHide(); }

void Notice::beganRemove() { list_->beganRemove(); }

// Each drawing reads the record as it is now, so a row drawn again after a tap has no badge.
Action Notice::renderCard(Group& content, size_t index) {
  const NoticeInfo& notice = params.notice_info.at(index);
  Weak<AwardTitle> award;
  DisplayObject& title = newNoticeTitle(content, notice, award);
  title.place(Anchor::topLeft, {0, 0});
  getFixWidthText(content, {.text = notice.update_date,
                            .width = SupportList::contentWidth(),
                            .fontSize = dateSize,
                            .align = Align::left,
                            .color = COLOR::NORMAL_140})
      .place(Anchor::topLeft, {0, Font{FONT::NORMAL, titleSize}.lineHeight() + lineGap()});

  return [this, index, award] {
    NoticeInfo& tapped = params.notice_info.at(index);
    if (!tapped.is_read) {
      if (award) award->hideAward();
      tapped.is_read = true;
    }
    stack().go(routes::NoticeDetail{tapped}, {.tran = Transition::upOveray});
  };
}

void NoticeDetail::create() {
  const NoticeInfo& notice = params.notice_info;
  app.RVN.noticeRead(notice.id);
  Action onLink;
  if (notice.link) {
    onLink = [this, link = *notice.link] { app.SL.moveScene(link.element_type, link.id, &app.ui.mc_mypage); };
  }
  newSupportDetail(
      *this, app,
      {.title = notice.title, .image = notice.image, .content = notice.content, .onLink = onLink});
}

}  // namespace rovido::scenes
