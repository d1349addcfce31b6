/*
 * Builds small trees of boxes on a white stage and checks single pixels, paint counts and whether
 * a repaint is asked for. pixelAt paints the stage on each call, so a test can change the tree
 * between two checks without painting by hand. captureFlag builds a two-coloured group, captures
 * it and removes it again; the last two tests use the capture as a picture and as a JPEG.
 */
#include <QImage>

#include "engine/engine_test.h"

namespace rovido {
namespace {

constexpr Color red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
constexpr QRgb redPixel = 0xFFFF0000, bluePixel = 0xFF0000FF, whitePixel = 0xFFFFFFFF;

// Sums the differences of the three colour channels and ignores alpha. (127, 0, 127) against (128,
// 0, 128) gives 2 and passes, which leaves room for rounding and JPEG loss.
MATCHER_P(IsAbout, pixel, "") {
  return std::abs(qRed(arg) - qRed(pixel)) + std::abs(qGreen(arg) - qGreen(pixel)) +
             std::abs(qBlue(arg) - qBlue(pixel)) <
         12;
}

class Painting : public EngineTest {
 protected:
  Painting() { stage.setBackground(white); }

  QRgb pixelAt(int x, int y) { return paint().pixel(2 * x, 2 * y); }

  // 100 units square, red at the left and blue at the right.
  std::unique_ptr<OffscreenCanvas> captureFlag(std::optional<double> pixelsPerUnit = {}) {
    Group& holder = root.add();
    Group& flag = holder.add();
    addBox(flag, {0, 0, 50, 100}, red);
    addBox(flag, {50, 0, 100, 100}, blue);
    // At x 900 the flag is far outside the 320 units of the stage, and the black box added next
    // lies over it. The capture has to show the flag all the same, and without its sibling.
    holder.setPosition({900, 30});
    addBox(holder, {0, 0, 100, 100}, black);
    auto captured = stage.capture(flag, flag.stageBounds(), pixelsPerUnit);
    holder.remove();
    return captured;
  }
};

TEST_F(Painting, BlendsInOrderAndLeavesHitAreasOut) {
  Rectangle& lower = addBox(root, {0, 0, 100, 100}, red);
  Group& group = root.add();
  addBox(group, {0, 0, 100, 100}, blue);
  EXPECT_EQ(pixelAt(50, 50), bluePixel);
  group.setAlpha(0.5);
  // Half of blue over red is 127.5 in both channels, so either rounding is accepted.
  EXPECT_THAT(pixelAt(50, 50), IsAbout(qRgb(127, 0, 127)));
  group.setAlpha(hitAreaAlpha);
  EXPECT_EQ(pixelAt(50, 50), redPixel);
  group.setAlpha(1);
  lower.toFront();
  EXPECT_EQ(pixelAt(50, 50), redPixel);
}

TEST_F(Painting, AContainerClipsAndMasksOnlyItsOwnChildren) {
  addBox(root, {60, 60, 140, 140}, blue);
  Container& window = root.add<Container>(Size{80, 80});
  // Centred at 100, the 80-unit window spans 60 to 140. Its red child would reach from 0 to 200,
  // so red at 62 and white at 58 show the clip.
  window.setPosition({100, 100});
  addBox(window, {-100, -100, 100, 100}, red);
  addBox(root, {0, 200, 50, 250}, blue);
  EXPECT_EQ(pixelAt(62, 62), redPixel);
  EXPECT_EQ(pixelAt(58, 100), whitePixel);

  window.setMask(stage.pictures.bundled("images/GLOBAL/mypage/icon_bedge.png"));  // a disc
  // The corner is about 54 units from the centre, outside a disc of radius 40, so the blue box
  // beneath shows through.
  EXPECT_EQ(pixelAt(62, 62), bluePixel);
  EXPECT_EQ(pixelAt(100, 100), redPixel);
  // This box is painted after the container, so it would suffer if the clip or mask stayed in
  // force.
  EXPECT_EQ(pixelAt(25, 225), bluePixel);
}

TEST_F(Painting, SkipsWhatIsOffScreenOrCovered) {
  struct Probe final : SizedObject {
    explicit Probe(Group& parent) : SizedObject(parent, {20, 20}) {}
    void paint(Canvas&, const Placement&) override { ++paints; }
    int paints = 0;
  };
  auto& probe = root.add<Probe>();
  Rectangle& cover = addBox(root, {0, 0, 100, 100});
  const auto paintsAt = [&](Point position) {
    probe.setPosition(position);
    paint();
    return std::exchange(probe.paints, 0);
  };
  // Here the probe spans -60 to -40, then 40 to 60 under the cover, then 85 to 105, where 5 units
  // stick out.
  EXPECT_EQ(paintsAt({-50, 50}), 0);
  EXPECT_EQ(paintsAt({50, 50}), 0);
  EXPECT_EQ(paintsAt({95, 50}), 1);
  // A cover that is not fully opaque hides nothing, so the probe must be painted again.
  cover.setFill(white.withAlpha(0.9));
  EXPECT_EQ(paintsAt({50, 50}), 1);
}

TEST_F(Painting, IsAskedForOnlyWhenSomethingVisibleChanged) {
  Group& group = root.add();
  Rectangle& shown = addBox(group, {0, 0, 10, 10});
  Rectangle& hidden = addBox(group, {0, 0, 10, 10});
  hidden.setVisible(false);
  const auto repaintsAfter = [&](const Action& change) {
    // Painting first clears any earlier request, so the answer depends on the change alone.
    paint();
    change();
    return stage.needsPaint();
  };
  EXPECT_FALSE(repaintsAfter([&] { shown.setPosition(shown.position()); }));
  EXPECT_FALSE(repaintsAfter([&] { hidden.setX(40); }));
  // Once the group is anchored by its centre, moving even a hidden child can shift the visible
  // one.
  group.setAnchor(Anchor::center);
  EXPECT_TRUE(repaintsAfter([&] { hidden.setX(80); }));
  EXPECT_TRUE(repaintsAfter([&] { shown.setFill(red); }));
  EXPECT_TRUE(repaintsAfter([&] { shown.setVisible(false); }));
  shown.setVisible(true);
  EXPECT_TRUE(repaintsAfter([&] { group.remove(); }));
}

TEST_F(Painting, ACapturedGroupIsAPictureThatCanBeStyled) {
  Image& image = root.add<Image>(captureFlag()->takePicture(), Size{100, 100});
  image.place(Anchor::topLeft, {});
  EXPECT_EQ(pixelAt(25, 50), redPixel);
  image.setStyle({.mirrored = true});
  EXPECT_EQ(pixelAt(25, 50), bluePixel);
  // The tint multiplies channel by channel: red (255, 0, 0) becomes (128, 0, 0) and blue becomes
  // black. Red at the left again also shows that the new style replaced the mirrored one.
  image.setStyle({.tint = rgb(128, 255, 0)});
  EXPECT_THAT(pixelAt(25, 50), IsAbout(qRgb(128, 0, 0)));
  EXPECT_THAT(pixelAt(75, 50), IsAbout(qRgb(0, 0, 0)));

  image.setStyle({.greyscale = true});
  const QRgb greyed = pixelAt(25, 50);
  EXPECT_EQ(qRed(greyed), qBlue(greyed));
  EXPECT_GT(qRed(greyed), qRed(pixelAt(75, 50)));
}

TEST_F(Painting, ACapturedGroupIsAJpegOfTheAskedSharpness) {
  // 100 units at 3 pixels to the unit make 300 pixels a side.
  const QImage photo = QImage::fromData(QByteArray::fromStdString(captureFlag(3)->takeJpeg(0.9)), "JPEG");
  ASSERT_EQ(photo.size(), QSize(300, 300));
  EXPECT_THAT(photo.pixel(75, 150), IsAbout(redPixel));
  EXPECT_THAT(photo.pixel(225, 150), IsAbout(bluePixel));
}

}  // namespace
}  // namespace rovido
