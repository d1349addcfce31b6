// The older live-chat room, which talks to a room of the relay through the second client: the room's earlier
// messages under one date row, each incoming one, and a field at the bottom whose text is drawn and sent at
// once.
#pragma once

#include "managers/chat_rooms.h"
#include "routes/chat.h"
#include "scenes/screen.h"

namespace rovido {
class TableView;
class TextField;
}  // namespace rovido

namespace rovido::scenes {

class LivechatOld final : public Screen<routes::LivechatOld> {
 public:
  using Screen::Screen;

 private:
  struct Said {
    Id user_id;
    std::string message;
    bool own = false;
  };
  struct Gap {};
  struct DateLabel {};
  using Row = std::variant<DateLabel, Said, Gap>;

  void create() override;
  void afterShow() override;
  void beganHide() override;

  void buildInputBar(Group& parent);
  void submit();
  void addMessage(Said said);
  void insertRow(Row row, double height);
  void renderRow(Group& row, size_t index);

  std::unique_ptr<ChatRooms> rooms_;
  std::vector<Row> rows_;
  TableView* table_ = nullptr;
  TextField* field_ = nullptr;
  Task pendingScroll_;
};

}  // namespace rovido::scenes
