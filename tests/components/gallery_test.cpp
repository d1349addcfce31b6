// The gallery: its pictures in the order added, each fitted inside the margins, and moved between by a drag.
#include "components/gallery.h"

#include "support/blank_screen.h"
#include "ui/images.h"

namespace rovido {
namespace {

class GalleryTest : public testing::Test {
 protected:
  // The margins count on both sides, so the room left for a picture is 300 - 60 = 240 wide and 400
  // - 20 = 380 high.
  static constexpr GallerySettings settings{.width = 300, .height = 400, .margin_w = 30, .margin_h = 10};

  Gallery& newOne() {
    Gallery& gallery = newGallery(screen_, settings);
    gallery.setPosition(screen().center());
    return gallery;
  }
  Rect area() const { return Rect::around(screen().center(), {settings.width, settings.height}); }
  Rect room() const {
    return Rect::around(screen().center(),
                        {settings.width - 2 * settings.margin_w, settings.height - 2 * settings.margin_h});
  }
  // A negative distance drags to the left and brings the next picture; a positive one goes back.
  void swipe(double by) {
    app.drag(screen().center(), screen().center() + Point{by, 0});
    app.rest();
  }
  static bool within(const Rect& inner, const Rect& outer) {
    // Scaled sizes are fractions, so edges that should coincide may differ by rounding.
    constexpr double slack = 0.01;
    return inner.left >= outer.left - slack && inner.right <= outer.right + slack &&
           inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
  }

  TestApp app;
  SceneObject& screen_ = launchOnBlankScreen(app);
};

TEST_F(GalleryTest, EachPictureAddedIsTheNextOneFittedAndCentredInsideTheMargins) {
  Gallery& gallery = newOne();
  // An empty gallery leaves its counter out rather than counting to zero.
  EXPECT_FALSE(app.sees("1 / 0"));

  // A wide picture, a tall one, and a group that is not a picture, made anywhere.
  Image& wide = newImage(gallery, "images/tmp/voucher_1.jpg");
  wide.setSize({900, 100});
  // A scale set beforehand must not survive into the fitting: 900 by 100 has to end 240 wide and
  // about 27 high whatever it was before.
  wide.setScale(3);
  gallery.add(wide);
  // Made on the screen, outside the gallery, so `add` has to take it over as its own child. Its
  // height decides the fit: 400 shrinks to 380, leaving it 9.5 wide.
  Image& tall = newImage(screen_, "images/tmp/voucher_2.jpg");
  tall.setSize({10, 400});
  gallery.add(tall);
  Group& drawn = screen_.add();
  // At 600 by 60 the width decides again, giving 240 by 24.
  drawn.add<Rectangle>(Size{600, 60}, COLOR::PRIMARY_DEEP);
  gallery.add(drawn);
  EXPECT_EQ(gallery.slides().getSlideNum(), 3);
  EXPECT_EQ(tall.ancestor<Gallery>(), &gallery);
  EXPECT_EQ(drawn.ancestor<Gallery>(), &gallery);

  // Checks a shown picture against the room: inside it, centred on the screen, and touching its
  // limits on at least one axis, so one that is merely small enough fails.
  const auto fitted = [&](const Rect& shown) {
    EXPECT_TRUE(within(shown, room()))
        << shown.left << "," << shown.top << " " << shown.width() << "x" << shown.height();
    EXPECT_NEAR(shown.center().x, screen().centerX, 0.5);
    EXPECT_NEAR(shown.center().y, screen().centerY, 0.5);
    // It takes the whole room on one axis.
    EXPECT_TRUE(std::abs(shown.width() - room().width()) < 0.5 ||
                std::abs(shown.height() - room().height()) < 0.5);
  };
  ASSERT_TRUE(app.find("voucher_1.jpg"));
  fitted(app.find("voucher_1.jpg")->bounds);
  EXPECT_NEAR(app.find("voucher_1.jpg")->bounds.width(), room().width(), 0.5);
  EXPECT_TRUE(app.sees("1 / 3"));

  swipe(-150);
  EXPECT_TRUE(app.sees("2 / 3"));
  ASSERT_TRUE(app.find("voucher_2.jpg"));
  fitted(app.find("voucher_2.jpg")->bounds);
  EXPECT_NEAR(app.find("voucher_2.jpg")->bounds.height(), room().height(), 0.5);
  // At rest only the current picture is to be seen; its neighbour has slid out of the area.
  EXPECT_FALSE(app.sees("voucher_1.jpg"));

  swipe(-150);
  EXPECT_TRUE(app.sees("3 / 3"));
  // A drawn group has no picture name to be found by, so its bounds are read from the object
  // itself.
  fitted(drawn.stageBounds());
  EXPECT_NEAR(drawn.stageBounds().width(), room().width(), 0.5);

  // Two drags lead back from the third picture to the first; the one after that has nowhere to go
  // and must leave the counter at "1 / 3".
  swipe(150);
  swipe(150);
  swipe(150);
  EXPECT_TRUE(app.sees("1 / 3"));
  EXPECT_TRUE(app.sees("voucher_1.jpg"));
}

TEST_F(GalleryTest, ShowsNothingOutsideItsArea) {
  Gallery& gallery = newOne();
  for (const char* path : {"images/tmp/voucher_1.jpg", "images/tmp/voucher_2.jpg"})
    gallery.add(newImage(gallery, path));
  // The second picture waits beside the first, so whatever is reported as seen must lie within the
  // gallery's own area, margins included.
  for (const harness::Seen& seen : app.seen()) {
    if (seen.label.find("voucher_") != std::string::npos) {
      EXPECT_TRUE(within(seen.bounds, area()));
    }
  }
  EXPECT_FALSE(app.sees("voucher_2.jpg"));
}

TEST(SliderFactory, MakesTheCarousel) {
  TestApp app;
  SceneObject& screen = launchOnBlankScreen(app);
  SlideView& slides = SliderFactory(screen, {.size = {200, 100}});
  slides.addSlide({200, 100});
  slides.addSlide({200, 100});
  // Slides are numbered from one, so a single step from the start lands on 2.
  slides.goNext();
  EXPECT_EQ(slides.currentIndex(), 2);
}

}  // namespace
}  // namespace rovido
