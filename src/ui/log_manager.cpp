/*
 * Turns logged values into text and keeps them as rows of a list on a dark panel. addLog() formats
 * a value, measures it at the panel's width and stores the row, and the table view then draws it
 * by calling renderRow() with an index into rows_. That vector and the table's rows must therefore
 * grow and empty together. The two squares of the handle share one drag state, so a press that
 * turns into a drag moves the handle and runs no action.
 */
#include "ui/log_manager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/numbers.h"
#include "engine/text.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double textSize = 10;
constexpr double rowPadding = 10;

// One writer serves one value: met_ and result_ gather over the whole walk and are not cleared, so
// logText() makes a new writer for each call.
class LogWriter {
 public:
  std::string write(const LogValue& value) {
    if (const auto* table = std::get_if<std::shared_ptr<const LogTable>>(&value)) {
      if (!*table) return scalar(LogValue{}, false);
      // The outermost table takes number 1 before its entries are walked, so an entry that leads
      // back to it reads "*1" and ends the recursion.
      meet(**table);
      lines(**table, "");
      return result_;
    }
    return scalar(value, false);
  }

 private:
  // The value must not hold a table, since std::get would throw on it. Only texts are affected by
  // `quoted`: they stand bare at the top level and in quotes inside a table.
  static std::string scalar(const LogValue& value, bool quoted) {
    if (std::holds_alternative<std::monostate>(value)) return "NIL";
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const double* number = std::get_if<double>(&value)) return toText(*number);
    const auto& text = std::get<std::string>(value);
    return quoted ? '"' + text + '"' : text;
  }

  // The table's number, or nothing when it was met before.
  std::optional<int> meet(const LogTable& table) {
    // Tables are told apart by address, so two with equal entries get two numbers.
    const auto [found, isNew] = met_.try_emplace(&table, static_cast<int>(met_.size()) + 1);
    return isNew ? std::optional(found->second) : std::nullopt;
  }

  void line(const std::string& text) {
    if (!result_.empty()) result_ += '\n';
    result_ += text;
  }

  void lines(const LogTable& table, const std::string& indent) {
    for (const auto& [key, value] : table.entries) {
      const std::string head = indent + "[" + key + "] => ";
      const auto* nested = std::get_if<std::shared_ptr<const LogTable>>(&value);
      if (!nested || !*nested) {
        // A null table pointer is swapped for an empty value, because scalar() cannot read a
        // table.
        line(head + scalar(nested ? LogValue{} : value, true));
      } else if (!meet(**nested)) {
        // When a logged table holds one empty table under both a and b, the lines are "[a] => {",
        // "}" and "[b] => *2", the outer table being number 1.
        line(head + "*" + std::to_string(met_.at(nested->get())));
      } else {
        line(head + "{");
        lines(**nested, indent + std::string(4, ' '));
        line(indent + "}");
      }
    }
  }

  std::map<const LogTable*, int> met_;
  std::string result_;
};

}  // namespace

std::string logText(const LogValue& value) { return LogWriter().write(value); }

LogManager::LogManager(Group& parent)
    : Group(parent),
      panel_(add<Rectangle>(Size{screen().w - handleWidth, screen().h}, black.withAlpha(0.8))),
      table_(getTableView(*this, {.frame = Rect::at({}, panel_.size())},
                          [this](Group& row, size_t index) { renderRow(row, index); })),
      handle_(add()) {
  panel_.place(Anchor::topLeft, {});
  // The handle starts right of the panel, in the strip of handleWidth that the panel leaves free.
  // Sliding the whole group by -panelWidth() thus brings it to x = 0.
  handle_.setPosition({panelWidth(), 0});
  addSquare(rgb(255, 0, 0), 0, [this] { toggle(); });
  addSquare(rgb(0, 255, 0), squareHeight + squareGap, [this] { reset(); });
}

Rectangle& LogManager::addSquare(Color color, double top, Action action) {
  auto& square = handle_.add<Rectangle>(Size{handleWidth, squareHeight}, color);
  square.place(Anchor::topLeft, {0, top});
  // A tap runs the action; a drag moves the handle.
  TouchManager::touch(square, {.action =
                                   [this, action = std::move(action)] {
                                     if (!dragged_) action();
                                   },
                               .beganAction = [this] { pressHandle(); },
                               .movedAction = [this](const TouchEvent& event) { dragHandle(event); }});
  return square;
}

void LogManager::pressHandle() {
  handleTopAtPress_ = handle_.y();
  dragged_ = false;
}

// The handle stays within the screen.
void LogManager::dragHandle(const TouchEvent& event) {
  // Once past the threshold the press stays a drag until the next one begins, even if the finger
  // returns to where it started.
  if (std::abs(event.moved().y) > ScrollView::dragThreshold) dragged_ = true;
  if (!dragged_) return;
  const double lowest = screen().h - handle_.childBounds().bottom;
  handle_.setY(std::clamp(handleTopAtPress_ + event.moved().y, 0.0, lowest));
}

void LogManager::showRow(size_t index) const {
  Ui::of(*this).widgets.showAlert({.title = "LOGER", .message = rows_.at(index).text, .buttons = {"CLOSE"}},
                                  {});
}

void LogManager::addLog(const LogValue& value, const LogOptions& options) {
  std::string text = logText(value);
  const double width = panelWidth() - rowPadding;
  // The padding is added to a given height too: a row_height of 30 makes a row of 40.
  const double height =
      options.row_height.value_or(TextLayout::of(stage().fonts, text, {.size = textSize}, width).size.height);
  // The row is stored before the table view hears of it, because renderRow() looks it up by index
  // and throws when it is not there.
  rows_.push_back({std::move(text), options.color, height + rowPadding});
  table_.rows.insertRow(rows_.back().height);
}

void LogManager::renderRow(Group& row, size_t index) {
  const Row& line = rows_.at(index);
  const Size size{panelWidth(), line.height};
  // The first, third and every other odd row lie on a lighter ground.
  auto& ground = row.add<Rectangle>(size, index % 2 == 0 ? white.withAlpha(0.1) : transparent);
  auto& text = row.add<Text>(TextOptions{
      .text = line.text, .width = size.width - rowPadding, .fontSize = textSize, .color = line.color});
  // The offset counts from the middle of the row: at a width of 300 the text starts at -150 + 5 =
  // -145, which leaves half the padding on either side.
  text.place(Anchor::left, {-size.width / 2 + rowPadding / 2, 0});
  // The index stays right for as long as the row exists, since rows are only appended or all
  // deleted at once.
  TouchManager::touch(ground, {.action = [this, index] { showRow(index); }});
}

void LogManager::slideTo(double to) {
  // An earlier slide is stopped first, or two transitions would pull at the same x.
  slide_.cancel();
  slide_ = transitionTo({.x = to, .time = 200ms, .easing = easing::outExpo});
}

void LogManager::show() {
  state_ = true;
  slideTo(-panelWidth());
}

void LogManager::hide() {
  state_ = false;
  slideTo(0);
}

void LogManager::toggle() { state_ ? hide() : show(); }

void LogManager::reset() {
  rows_.clear();
  table_.rows.deleteAllRows();
  table_.scrollToPosition(0, 300ms);
  state_ = false;
}

}  // namespace rovido
