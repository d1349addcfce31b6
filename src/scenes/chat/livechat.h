// The live-chat room about one content item: the channel's earlier messages and each one the relay delivers,
// as bubbles under date rows, and a writer that sends the user's own.
#pragma once

#include <variant>

#include "managers/live_chat.h"
#include "routes/chat.h"
#include "scenes/screen.h"

namespace rovido {
class Dim;
class InlineTextBox;
class TableView;
}  // namespace rovido

namespace rovido::scenes {

class Livechat final : public Screen<routes::Livechat> {
 public:
  using Screen::Screen;

 private:
  struct DateRow {
    std::string month;
    std::string day;
  };
  using Row = std::variant<DateRow, ChatMessage>;

  void create() override;
  void afterShow() override;
  void beganHide() override;
  void beganRemove() override;

  void buildWriteBar(Group& parent);
  void buildWriter();
  void openWriter();
  void closeWriter();
  void submit();

  void addMessage(ChatMessage message);
  void insertRow(Row row, double height);
  void renderRow(Group& row, size_t index);

  std::unique_ptr<LiveChat> connection_;
  std::string lastDate_;  // the reg_date of the last date row
  std::vector<Row> rows_;
  double rowsHeight_ = 0;
  TableView* table_ = nullptr;
  Dim* dim_ = nullptr;
  Group* panel_ = nullptr;
  InlineTextBox* field_ = nullptr;
  Task panelMotion_;
};

}  // namespace rovido::scenes
