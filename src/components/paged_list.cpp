/*
 * Loads a table page by page: reaching the end leads through `load` and `send` to `fetch`, and
 * `afterRows` settles the state once the rows are in. Each load renews `currentPage_`, the owner
 * of the delayed call and of the request, so that an earlier load gives way to a later one.
 */
#include "components/paged_list.h"

#include "components/services.h"
#include "ui/text_fitting.h"

namespace rovido {

PagingRules tabRootPaging() {
  return {.flashed = PagingRules::Pages::afterFirst,
          .emptyPageEnds = true,
          .bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING};
}

Pager::Pager(Group& parent, ScreenFrame& frame, Services& app, PagingRules rules,
             const std::optional<FilterOptions>& filter)
    : Group(parent),
      app_(app),
      rules_(std::move(rules)),
      notFound_(newNotFoundText(*this)),
      table_(getTableView(*this,
                          {.frame = frame.bodyArea(),
                           .topPadding = SCALE::SCROLL_CONTENT_GAP / 2,
                           .bottomPadding = rules_.bottomPadding,
                           .downLimitCallBack = [this] { onEndReached(); }},
                          [this](Group& row, size_t index) { buildRow(row, index); })) {
  if (rules_.emptyText) emptyText_ = &newNotFoundText(*this, *rules_.emptyText);
  if (!filter) return;
  const auto onSubmit = [this](const FilterValue& value) {
    filter_ = value;
    reload();
  };
  // Takes the panel's starting value without loading; only a submit reloads.
  filter_ = addFilterPanel(*this, frame, app, *filter, onSubmit).getValue();
}

Text& newNotFoundText(Group& parent, std::string_view key) {
  Text& text = getFixWidthText(parent, {.text = Ui::of(parent).getMessage(key),
                                        .width = screen().w - 40_w,
                                        .fontSize = FONT_SIZE::SCROLL_CONTENT_TRAVEL_TITLE,
                                        .color = grey(219)});
  text.setPosition(screen().center()).setVisible(false);
  return text;
}

void flashLoadingIcon(const DisplayObject& list) {
  if (list.isShown()) Ui::of(list).TogglePopupLayer.show(G_IMG_DIR + "common/icon_loading.png");
}

void Pager::onRemoved() {
  // Renewing the token drops a delayed send, and a hold not yet handed to a request is released.
  currentPage_.renew();
  waitingHold_.release();
}

void Pager::onEndReached() {
  // A running request or a finished list asks for nothing more, though lists that end on an empty
  // page still flash the icon.
  if (state_ == State::pending || state_ == State::ended) {
    if (rules_.emptyPageEnds) flashLoadingIcon(*this);
    return;
  }
  table_.stop();
  run(rules_.onEndReached);
  loadNextPage();
}

void Pager::loadNextPage(Hold hold) { load(false, std::move(hold)); }

void Pager::reload() {
  if (rules_.reloadClearsAtOnce) clear();
  load(true, {});
}

void Pager::load(bool isReload, Hold hold) {
  currentPage_.renew();
  notFound_.setVisible(false);
  // A hold passed in wins; otherwise the rules decide whether to take one. It waits here until
  // `send` moves it into the request.
  waitingHold_ = !hold && isOverlaid() ? app_.LoadingLayer.hold() : std::move(hold);
  if (rules_.delay == 0ms) return send(isReload);
  state_ = State::waiting;
  stage().scheduler.after(currentPage_, rules_.delay, [this, isReload] { send(isReload); });
}

void Pager::send(bool isReload) {
  state_ = State::pending;
  // The next page starts at the row count: with 40 rows shown it asks from 40. A reload asks from
  // 0, as the old rows may still be there.
  Request request{.query = {isReload ? 0 : static_cast<int>(table_.rows.count()), filter_},
                  .owner = currentPage_,
                  .hold = std::move(waitingHold_),
                  .isReload = isReload};
  if (rules_.survivesFailure) request.onErr = [this](const Failure&) { state_ = State::idle; };
  fetch(std::move(request));
}

void Pager::afterRows(bool isReload, bool wasEmpty) {
  // If empty pages do not end the list, reaching the end asks again.
  state_ = wasEmpty && rules_.emptyPageEnds ? State::ended : State::idle;
  if (emptyText_) {
    // This text follows the row count after any page, while `notFound_` appears only when a reload
    // comes back empty.
    emptyText_->setVisible(table_.rows.count() == 0);
  } else {
    notFound_.setVisible(isReload && wasEmpty);
  }
  run(rules_.onAnswer);
  // `exchange` marks the first answer and tells whether this was it, so `afterFirst` flashes from
  // the second on.
  const bool isFirst = !std::exchange(answered_, true);
  if (rules_.flashed == PagingRules::Pages::all ||
      (rules_.flashed == PagingRules::Pages::afterFirst && !isFirst)) {
    flashLoadingIcon(*this);
  }
}

void Pager::clear() {
  table_.rows.deleteAllRows();
  forgetRecords();
}

bool Pager::isOverlaid() const {
  // Rows already in the table count as a first page even before any answer.
  const bool hasFirstPage = answered_ || table_.rows.count() > 0;
  return rules_.overlaid == PagingRules::Pages::all ||
         (rules_.overlaid == PagingRules::Pages::afterFirst && hasFirstPage);
}

}  // namespace rovido
