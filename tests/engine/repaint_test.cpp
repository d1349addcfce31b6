#include <QImage>

#include "desktop/qt_canvas.h"
#include "desktop/qt_pictures.h"
#include "engine/engine_test.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "engine/table_rows.h"
#include "engine/text.h"
#include "harness/headless_phone.h"

namespace rovido {
namespace {

constexpr Color ground = rgb(240, 240, 236), bar = rgb(30, 60, 90), ink = rgb(20, 20, 20);

// A list under a title bar, painted frame after frame on pixels that are kept, as the window paints them.
// Each frame is held against a whole paint of the same tree on new pixels.
class Repainting : public EngineTest {
 protected:
  Repainting() {
    stage.setBackground(white);
    addBox(root, {0, 0, 320, 568}, ground);
    list = &root.add<ScrollView>(ScrollOptions{.size = {320, 460}});
    list->place(Anchor::topLeft, {0, 60});
    rows.emplace(*list, [this](Group& row, size_t index) { fill(row, index); });
    for (size_t i = 0; i < 60; ++i) rows->insertRow(i % 3 == 0 ? 90 : 70.5);
    addBox(root, {0, 0, 320, 60}, bar);
    addBox(root, {0, 60, 320, 66}, black.withAlpha(0.2));  // the bar's shadow lies over the list
    badge = stage.pictures.bundled("images/GLOBAL/content_detail/btn_share_a.png");
    disc = stage.pictures.bundled("images/GLOBAL/mypage/icon_bedge.png");
  }

  void fill(Group& row, size_t index) {
    const double height = index % 3 == 0 ? 90 : 70.5;
    addBox(row, Rect::around({}, {310, height - 4}), index % 2 ? white : rgb(250, 246, 230));
    row.add<Rectangle>(Size{40, 20}, rgb(230, 90, 60), 10).setPosition({110, 0});
    row.add<Text>(
           TextOptions{.text = "Row " + std::to_string(index) + " 가나다", .fontSize = 15, .color = ink})
        .setPosition({-60, -8});
    if (index % 4 == 0) row.add<Image>(badge, Size{40, 40}).setPosition({-130, 0});
    if (index % 5 == 0) {
      Container& photo = row.add<Container>(Size{36, 36});
      photo.setPosition({60, 4});
      photo.setMask(disc);
      addBox(photo, {-18, -18, 18, 0}, rgb(40, 140, 200));
      addBox(photo, {-18, 0, 18, 18}, rgb(200, 160, 40));
    }
    if (index == 7) {
      // A strip of cards that scrolls the other way inside its row.
      strip = &row.add<ScrollView>(ScrollOptions{.size = {200, 50}, .orientation = Orientation::horizontal});
      for (int card = 0; card < 8; ++card) {
        addBox(strip->content(), {card * 60.0, 0, card * 60.0 + 52, 50}, rgb(60 + card * 20, 120, 90));
      }
    }
  }

  // Paints the stage on the kept pixels, and the whole tree on new ones; the two must be the same.
  void paintBoth(const std::string& when) {
    const double scale = phone().pictures.screenPixelsPerUnit;
    {
      desktop::QtCanvas canvas(kept, scale, phone().pictures, desktop::QtCanvas::Photos::waitFor);
      stage.paint(canvas);
    }
    QImage whole(kept.size(), kept.format());
    {
      desktop::QtCanvas canvas(whole, scale, phone().pictures, desktop::QtCanvas::Photos::waitFor);
      paintTree(canvas, stage.root(), {}, white);
    }
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < kept.height(); ++y) {
      for (int x = 0; x < kept.width(); ++x) {
        if (kept.pixel(x, y) != whole.pixel(x, y) && wrong++ == 0) first = {x, y};
      }
    }
    EXPECT_EQ(wrong, 0) << when << ": the first wrong pixel is at " << first.x() << ", " << first.y();
  }

  void turn(const std::string& when) {
    frame();
    paintBoth(when);
  }

  void scrollBy(double units, const std::string& when) {
    list->scrollToPosition(list->getContentPosition() + units);
    turn(when);
  }

  QImage kept{640, 1136, QImage::Format_RGB32};
  ScrollView* list = nullptr;
  std::optional<TableRows> rows;
  ScrollView* strip = nullptr;
  PicturePtr badge, disc;
};

TEST_F(Repainting, AMovingListIsPaintedAsAWholePaintWouldPaintIt) {
  ASSERT_TRUE(badge && disc);
  paintBoth("the first frame");
  for (const double step : {-3.0, -7.25, -40.0, -0.5, -13.7, 9.0, 31.5, -120.0, -455.0, 200.0}) {
    scrollBy(step, "a step of " + std::to_string(step));
  }
  list->scrollToPosition(list->endPosition());
  turn("at the end");
  list->scrollToPosition(-300);
  turn("back again");

  // A fling, a pull past the start and the spring back.
  touch(TouchPhase::began, {160, 300});
  for (int i = 1; i <= 6; ++i) {
    touch(TouchPhase::moved, {160, 300 - 25.0 * i});
    turn("a drag");
  }
  touch(TouchPhase::ended, {160, 150});
  for (int i = 0; i < 40; ++i) turn("a fling, frame " + std::to_string(i));
  list->scrollToPosition(0);
  turn("the start");
  touch(TouchPhase::began, {160, 200});
  for (int i = 1; i <= 4; ++i) {
    touch(TouchPhase::moved, {160, 200 + 30.0 * i});
    turn("a pull past the start");
  }
  touch(TouchPhase::ended, {160, 320});
  for (int i = 0; i < 30; ++i) turn("the spring back");
}

TEST_F(Repainting, WhatChangesInAMovingListIsPaintedAgain) {
  paintBoth("the first frame");
  scrollBy(-100, "a move");

  // Rows that change, come and go while the list moves.
  Group& row = *list->content().children()[2]->asGroup();
  static_cast<Rectangle&>(*row.children()[0]).setFill(rgb(255, 200, 200));
  scrollBy(-11, "a row that changed its colour");
  static_cast<Text&>(*row.children()[2]).setText("Changed, and longer than before");
  scrollBy(-6, "a text that changed");
  rows->deleteRow(3, 300ms);
  for (int i = 0; i < 6; ++i) scrollBy(-4, "a row that goes");
  rows->insertRow(50);
  rows->reloadData();
  scrollBy(-9, "rows built again");

  // A picture arrives in a row in view, and another goes.
  Group& shown = *list->content().children()[3]->asGroup();
  shown.add<Image>(badge, Size{30, 30}).setPosition({90, -10});
  scrollBy(-5, "a picture that arrived");
  shown.children()[1]->setVisible(false);
  scrollBy(7, "a badge hidden");

  // The strip of cards scrolls while the list does, and the list stands while the strip moves.
  list->scrollToPosition(-400);
  turn("at the strip");
  ASSERT_NE(strip, nullptr);
  strip->scrollToPosition(-90);
  scrollBy(-8, "both moving");
  strip->scrollToPosition(-140);
  turn("the strip alone");

  // A row that fades and one that moves within the list: one in view now, since the reload built new rows.
  Group& inView = *list->content().children()[2]->asGroup();
  inView.setAlpha(0.5);
  scrollBy(-3, "a fading row");
  inView.setX(inView.x() + 17);
  scrollBy(-3, "a row moved aside");
  inView.toBack();
  scrollBy(-2, "a row put under the others");
}

TEST_F(Repainting, WhatLiesOverAMovingListIsPaintedAgain) {
  paintBoth("the first frame");
  // A veil over part of the list, and a panel that slides in over it from the right while it moves.
  Rectangle& veil = addBox(root, {0, 200, 320, 300}, black.withAlpha(0.4));
  scrollBy(-12, "under a veil");
  Container& panel = root.add<Container>(Size{200, 300});
  panel.place(Anchor::topLeft, {320, 150});
  addBox(panel, {-100, -150, 100, 150}, rgb(250, 250, 250));
  panel.add<Text>(TextOptions{.text = "Over the list", .color = ink});
  panel.transitionTo({.x = 120, .time = 200ms});
  for (int i = 0; i < 14; ++i) scrollBy(-6.5, "a panel sliding in, frame " + std::to_string(i));
  veil.toFront();
  turn("the veil put over the panel");
  panel.toFront();
  turn("the panel put over the veil again");
  veil.setVisible(false);
  scrollBy(-20, "the veil gone");
  panel.remove();
  scrollBy(15, "the panel gone");

  // The whole list goes under an opaque cover and comes out again.
  Rectangle& cover = addBox(root, {0, 0, 320, 568}, bar);
  scrollBy(-30, "covered");
  cover.remove();
  scrollBy(-30, "uncovered");
  list->setAlpha(0.6);
  scrollBy(-10, "a fading list");
}

TEST_F(Repainting, PaintsOnlyWhatChangedAndAllOfNewPixels) {
  struct Probe final : SizedObject {
    explicit Probe(Group& parent) : SizedObject(parent, {20, 20}) {}
    void paint(Canvas&, const Placement&) override { ++paints; }
    int paints = 0;
  };
  // In the title bar, away from the list.
  auto& probe = root.add<Probe>();
  probe.setPosition({300, 30});
  paintBoth("the first frame");
  EXPECT_EQ(std::exchange(probe.paints, 0), 2);  // and once in the whole paint
  scrollBy(-25, "a move");
  EXPECT_EQ(std::exchange(probe.paints, 0), 1);

  // New pixels, or pixels that another paint has touched, get everything.
  kept = QImage(kept.size(), kept.format());
  scrollBy(-25, "on new pixels");
  EXPECT_EQ(std::exchange(probe.paints, 0), 2);
  {
    desktop::QtCanvas canvas(kept, phone().pictures.screenPixelsPerUnit, phone().pictures,
                             desktop::QtCanvas::Photos::waitFor);
    canvas.setClip({0, 0, 100, 100});
    canvas.drawShape({}, {0, 0, 100, 100}, {.fill = rgb(255, 0, 0)});
  }
  scrollBy(-25, "after another paint");
  EXPECT_EQ(std::exchange(probe.paints, 0), 2);
}

// An even ground under opaque cards is filled only between them: the pixels are those of painting every
// object in turn, fractional edges and a half-clear veil over a card included.
TEST_F(EngineTest, AGroundUnderCardsLeavesThePixelsOfPaintingEverything) {
  stage.setBackground(white);
  addBox(root, {0, 0, 320, 568}, ground);
  for (int i = 0; i < 6; ++i) {
    const double top = 10.25 + i * 93.6;
    addBox(root, {8.5, top, 311.75, top + 80.3}, i % 2 ? white : rgb(250, 246, 230));
  }
  addBox(root, {0, 200, 320, 230.5}, black.withAlpha(0.3));
  addBox(root, {100, 20, 140.4, 400}, rgb(230, 90, 60));

  const double scale = phone().pictures.screenPixelsPerUnit;
  QImage painted(640, 1136, QImage::Format_RGB32), everything(painted.size(), painted.format());
  {
    desktop::QtCanvas canvas(painted, scale, phone().pictures, desktop::QtCanvas::Photos::waitFor);
    paintTree(canvas, stage.root(), {}, white);
  }
  {
    desktop::QtCanvas canvas(everything, scale, phone().pictures, desktop::QtCanvas::Photos::waitFor);
    const Rect all = Rect::at({}, canvas.pixelSize());
    canvas.setClip(all);
    canvas.drawShape({}, all, {.fill = white});
    const Transform toPixels = Transform::scaling(scale) * stage.root().toParent() * root.toParent();
    for (const auto& child : root.children()) child->paint(canvas, {toPixels * child->toParent(), 1});
  }
  EXPECT_TRUE(painted == everything);
}

}  // namespace
}  // namespace rovido
