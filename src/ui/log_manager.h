// An on-screen log console: a scrolling list of log lines on a dark panel, with a handle that slides the
// panel away and clears it. Sizes are content units.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ui/list_view.h"

namespace rovido {

struct LogTable;
// Nothing, which reads "NIL"; a boolean, a number, a text or a table.
using LogValue = std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const LogTable>>;

struct LogTable {
  std::vector<std::pair<std::string, LogValue>> entries;
};

// A line for each key: "[key] => value", a text in double quotes, a nested table between " {" and an
// indented "}". A table met again reads "*" and its number, counted in the order the tables were first met.
std::string logText(const LogValue& value);

struct LogOptions {
  Color color = white;
  std::optional<double> row_height;  // by default the height of the text, plus 10
};

class LogManager final : public Group {
 public:
  static constexpr double handleWidth = 50;
  static constexpr double squareHeight = 40;
  static constexpr double squareGap = 10;

  // Stands at the top left with the panel in view.
  explicit LogManager(Group& parent);

  void addLog(const LogValue& value, const LogOptions& options = {});
  // Slides the panel away, leaving the handle at the left edge. The flag is set true.
  void show();
  // Slides the panel back into view. The flag is set false.
  void hide();
  void toggle();
  // Deletes every row and scrolls to the top; the console stays where it is.
  void reset();

  bool state() const { return state_; }
  double panelWidth() const { return panel_.size().width; }
  size_t rowCount() const { return rows_.size(); }
  double rowHeight(size_t index) const { return rows_.at(index).height; }
  const std::string& rowText(size_t index) const { return rows_.at(index).text; }
  const Group& handle() const { return handle_; }

 private:
  struct Row {
    std::string text;
    Color color;
    double height;
  };

  void renderRow(Group& row, size_t index);
  void slideTo(double x);
  Rectangle& addSquare(Color color, double top, Action action);
  void pressHandle();
  void dragHandle(const TouchEvent& event);
  // A native alert with the row's whole text.
  void showRow(size_t index) const;

  std::vector<Row> rows_;
  Rectangle& panel_;
  TableView& table_;
  Group& handle_;
  bool state_ = true;
  Task slide_;
  double handleTopAtPress_ = 0;
  bool dragged_ = false;
};

}  // namespace rovido
