/*
 * Sends a keyword to the server and shows the groups it finds in place of the suggested courses.
 * The text comes from the field, by its submit action or the button, or from a tap on a recent
 * search; all of these end in search(). The answer then decides what changes: groups replace the
 * ones on view and put the keyword into the history, while an empty answer leaves both alone. Two
 * texts are kept apart, the last one answered and the one whose groups are on view.
 */
#include "scenes/search/search_engine.h"

#include <ranges>

#include "base/text.h"
#include "components/open_item.h"
#include "managers/published.h"

namespace rovido::scenes {
namespace {

constexpr int suggestionCount = 6;
constexpr Color suggestionColor = grey(185);
constexpr Color pressedSuggestionColor = rgb(253, 169, 151);

}  // namespace

void SearchEngine::create() {
  setAction(newBackdrop(*this, COLOR::BACKGROUND), [this] { putInputAway(); });
  addSearchBar();
  addResults();
  addBestCourses();
  // Made after the field, whose position it takes, and after the results, so that it lies over
  // them.
  history_ = add<HistoryBox>(app, [this](const std::string& keyword) { searchAgain(keyword); });
  history_->place(Anchor::top, {field_->centerX(), field_->bottom()});
}

// Undoes the hiding in preHide when the screen is shown.
void SearchEngine::afterShow() { field_->setVisible(true); }

void SearchEngine::preHide() {
  stage().widgets.clearKeyboardFocus();
  field_->setVisible(false);
}

void SearchEngine::addSearchBar() {
  getBackButton(*this, BackButton::arrow).place(Anchor::topLeft, {20_h, 15_h});
  auto& button = newButton(*this, G_IMG_DIR + "common/btn_search_b.png",
                           G_IMG_DIR + "common/btn_search_a.png", [this] { search(field_->text()); });
  button.place(Anchor::topRight, {screen().w - 22_h, 22_h});
  add<Rectangle>(Size{380_w, 2_h}, black).place(Anchor::bottom, {screen().centerX, button.bottom()});

  field_ = add<TextField>(Size{380_w, 100_h},
                          FieldOptions{.placeholder = app.getMessage("search_engine_placeholder")});
  field_->place(Anchor::bottom, {screen().centerX, 120_h});
  addNativeDisplay(*field_);
  // Runs when editing begins and at each change, so the recent searches are offered only while the
  // field is empty. history_ is set later in create(), but is read only when the field reports
  // something.
  const auto offerHistory = [this] { field_->text().empty() ? history_->show() : history_->hide(); };
  const auto submit = [this] {
    history_->hide();
    search(field_->text());
  };
  aniTextFieldListener(*field_, {.beganAction = offerHistory, .editAction = offerHistory, .action = submit});
}

void SearchEngine::addResults() {
  const auto openInFull = [this](const RadarGroup& group) {
    // Uses the text that found these groups, as the field may hold another by now.
    app.go(routes::SearchMore{.title = group.name, .searchType = group.code, .searchString = shownText_});
  };
  results_ = newResultGroups(*this, app,
                             {.frame = {0, 140_h, screen().w, screen().h},
                              .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING,
                              .onMore = openInFull,
                              .onDrag = [this] { putInputAway(); }});
  results_->setVisible(false);
}

void SearchEngine::addBestCourses() {
  Group& panel = add();
  bestCourses_ = panel;
  newImage(panel, G_IMG_DIR + "common/icon_best_course.png").place(Anchor::top, {screen().centerX, 250_h});
  for (const CourseInfo& course : app.published.BEST_COURSE | std::views::take(suggestionCount)) {
    // Read before the title is added, so each title hangs 60_h under the lowest thing so far, the
    // first one under the icon.
    const double top = panel.childBounds().bottom + 60_h;
    Text& title = getFixWidthText(
        panel, {.text = course.title, .width = screen().w * 0.9, .fontSize = 18, .color = suggestionColor});
    title.place(Anchor::top, {screen().centerX, top});
    const auto highlight = [&title](bool pressed) {
      title.setColor(pressed ? pressedSuggestionColor : suggestionColor);
    };
    setPressAction(title, highlight, [this, id = course.id] { openCourse(app, id); });
  }
}

void SearchEngine::putInputAway() {
  history_->hide();
  stage().widgets.clearKeyboardFocus();
}

void SearchEngine::searchAgain(const std::string& keyword) {
  field_->setText(keyword);
  if (keyword == answeredText_) return;
  history_->hide();
  search(keyword);
}

void SearchEngine::search(const std::string& text) {
  if (text == answeredText_) return;
  stage().widgets.clearKeyboardFocus();
  // Blank text is never sent, and leaves answeredText_ as it was.
  if (isBlank(text)) {
    app.alerts.show(text.empty() ? "input_search_string" : "search_up_2");
    return;
  }
  // The request keeps its own copy of the text, so the answer is matched with what was sent even
  // if the field has changed. A failure does not touch answeredText_, so the same text can be sent
  // again.
  app.RVN.search(text,
                 {.owner = *this,
                  .hold = app.LoadingLayer.hold(),
                  .onOk = [this, text](const std::vector<RadarGroup>& groups) { onAnswer(text, groups); },
                  .onErr = ignoreFailure});
}

void SearchEngine::onAnswer(const std::string& text, const std::vector<RadarGroup>& groups) {
  answeredText_ = text;
  if (groups.empty()) {
    app.alerts.show("not_result_search");
  } else {
    // If "sea" finds groups and "xyz" then finds none, answeredText_ is "xyz" but shownText_ stays
    // "sea", which still fits the groups on view.
    shownText_ = text;
    bestCourses_->setVisible(false);
    results_->setVisible(true);
    results_->show(groups);
    history_->insert(text);
  }
  // Also done after an empty answer, when the earlier groups go back to their top.
  results_->scrollToPosition(0, 500ms);
}

}  // namespace rovido::scenes
