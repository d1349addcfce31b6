#include "scenes/settings/faq.h"

#include "engine/stage.h"

namespace rovido::scenes {
namespace {

// A question stands at 16 points on one line, or at 15 points wrapped when it is too wide for that.
TextOptions questionText(Fonts& fonts, const std::string& question) {
  const double width = SupportList::contentWidth();
  TextOptions text{.text = question, .fontSize = 16, .color = COLOR::TITLE_COLOR};
  if (TextLayout::of(fonts, question, {text.font, text.fontSize}, std::nullopt).size.width > width) {
    text.fontSize = 15;
    text.width = width;
  }
  return text;
}

}  // namespace

void Faq::create() {
  Fonts& fonts = stage().fonts;
  std::vector<double> heights;
  for (const FaqInfo& faq : params.faq_info) {
    const TextOptions text = questionText(fonts, faq.title);
    heights.push_back(TextLayout::of(fonts, text.text, {text.font, text.fontSize}, text.width).size.height);
  }
  list_.emplace(
      *this, SupportListOptions{
                 .title = app.getMessage("faq"),
                 .contentHeights = std::move(heights),
                 .renderCard = [this](Group& content, size_t index) -> Action {
                   const FaqInfo& faq = params.faq_info.at(index);
                   content.add<Text>(questionText(stage().fonts, faq.title)).place(Anchor::topLeft, {0, 0});
                   return [this, faq] { stack().go(routes::FaqDetail{faq}, {.tran = Transition::upOveray}); };
                 }});
}

void Faq::beganShow() { list_->beganShow(); }

void Faq::beganHide() { list_->beganHide(); }

void Faq::beganRemove() { list_->beganRemove(); }

// The title bar shrinks a long question until it fits.
void FaqDetail::create() {
  newSupportDetail(*this, app, {.title = params.faq_info.title, .content = params.faq_info.content});
}

}  // namespace rovido::scenes
