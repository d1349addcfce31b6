// What the user has saved: the hub with a box for each kind, and the list of each kind, which comes with its
// first page.
#pragma once

#include "routes/mypage.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class Archive final : public Screen<routes::Archive> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void addBox(ListView& list, const std::string& title, const ArchiveSummary::Box& box, Action open);
  void openStamps();
  void openCourses();
  void openContents(const ArchiveSummary::ContentKind& kind);
  // A first page that brought nothing leaves the user on the hub.
  template <class Record>
  auto unlessEmpty(std::function<void(const std::vector<Record>&)> open);
};

class ArchiveStamp final : public Screen<routes::ArchiveStamp> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class ArchiveCourse final : public Screen<routes::ArchiveCourse> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

class ArchiveContent final : public Screen<routes::ArchiveContent> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
