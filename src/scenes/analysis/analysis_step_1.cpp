#include "scenes/analysis/analysis_step_1.h"

#include <array>

namespace rovido::scenes {
namespace {

using analysis::Category;

struct PairSide {
  Category category;
  int photo;  // 1 to 5 in the category's folder
  const char* name;
};

struct PhotoPair {
  PairSide upper, lower;
};

// Every two categories once, the smaller number above; each category shows each of its five photos once.
constexpr std::array<PhotoPair, 15> pairs = {{
    {{Category::nature, 1, "Field"}, {Category::culture, 5, "Club"}},
    {{Category::nature, 2, "Mountain"}, {Category::history, 4, "Royal_Tomb"}},
    {{Category::nature, 3, "Waterfall"}, {Category::sports, 3, "Cart_Racing"}},
    {{Category::nature, 4, "Beach"}, {Category::shopping, 2, "Souvenir_Shop"}},
    {{Category::nature, 5, "Lake"}, {Category::food, 1, "Snack_Bar"}},
    {{Category::culture, 1, "Gallery"}, {Category::history, 5, "Historic_Places"}},
    {{Category::culture, 2, "Amusement_Park"}, {Category::sports, 4, "Camping"}},
    {{Category::culture, 3, "Playacting"}, {Category::shopping, 3, "Sporting_Goods"}},
    {{Category::culture, 4, "Movie"}, {Category::food, 2, "Asian_Cooking"}},
    {{Category::history, 1, "Gyeongbokgung"}, {Category::sports, 5, "Paragliding"}},
    {{Category::history, 2, "Folk_Village"}, {Category::shopping, 4, "Clothing_Store"}},
    {{Category::history, 3, "Bulguksa_Temple"}, {Category::food, 3, "Wine_Bar"}},
    {{Category::sports, 1, "Bungee_jump"}, {Category::shopping, 5, "Conventional_Market"}},
    {{Category::sports, 2, "Water_Leisure_Sports"}, {Category::food, 4, "Japanese_Food"}},
    {{Category::shopping, 1, "Road_Shop"}, {Category::food, 5, "Korean_Food"}},
}};

const std::string dir = G_IMG_DIR + "analysis/";

constexpr Millis slideTime = 700ms;
constexpr Millis pickTime = 600ms;

}  // namespace

// A photo of a pair, as wide as the screen and half as high, darkened until it is picked.
class AnalysisStep1::PairPhoto final : public Group {
 public:
  PairPhoto(Group& parent, Services& app, const PairSide& side)
      : Group(parent),
        category(side.category),
        photo(newImage(*this, dir + std::string(analysis::folderOf(side.category)) + "/" +
                                  std::to_string(side.photo) + ".jpg")),
        veil(add<Rectangle>(Size{screen().w, screen().h / 2}, black)),
        ring(newImage(*this, dir + "bg_circle_a.png")),
        name(analysis::addPhotoName(*this, app.getMessage(side.name), ring.width() * 0.9)),
        litRing(newImage(*this, dir + "bg_circle_b.png")) {
    photo.setSize({screen().w, screen().h / 2});
    veil.setAlpha(0.5);
    litRing.setAlpha(0);
  }

  const Category category;
  Image& photo;
  Rectangle& veil;
  Image& ring;
  Text& name;
  Image& litRing;
};

void AnalysisStep1::create() {
  Image& bg = newImage(*this, dir + "bg.png", screen().center());
  bg.setSize(screen().size());
  bg.swallowTouches();
  photos_ = &add();
  add<Rectangle>(Size{screen().w, 1}, white).setPosition(screen().center()).setAlpha(0.7);
  addHeart();
  getBackButton(*this, BackButton::whiteArrow).place(Anchor::topLeft, {0, 0});
}

void AnalysisStep1::addHeart() {
  heart_ = &add();
  heart_->setPosition(screen().center());
  Image& heart = newImage(*heart_, dir + "icon_heart_a.png");
  litHeart_ = &newImage(*heart_, dir + "icon_heart_b.png");
  litHeart_->setSize({heart.size().width + 2, heart.size().height + 2});
  litHeart_->setAlpha(0);
  heart_->onTouch([this](const TouchEvent& event) { return dragHeart(event); });
}

// The first show only: the screen removes itself when it hides.
void AnalysisStep1::afterShow() {
  if (isFirstShow()) startPair();
}

// Leaving, or being covered, ends the test here: no pick that is under way may open step 2.
void AnalysisStep1::preHide() {
  flights_.cancel();
  grab_.reset();
}

// So that step 2, once it has opened, goes back to the screen that opened this one.
void AnalysisStep1::afterHide() { stack().removeScene(*this); }

void AnalysisStep1::startPair() {
  ++pair_;
  pairPicked_ = false;
  // A pair picked before it had arrived has not yet cleared the one before it.
  if (leavingUpper_) leavingUpper_->remove();
  if (leavingLower_) leavingLower_->remove();
  leavingUpper_ = upper_;
  leavingLower_ = lower_;
  upper_ = addPhoto(Side::upper);
  lower_ = addPhoto(Side::lower);
}

// It comes in from beyond its edge of the screen and stops against the centre line.
AnalysisStep1::PairPhoto& AnalysisStep1::addPhoto(Side side) {
  const PhotoPair& pair = pairs[pair_ - 1];
  PairPhoto& photo = photos_->add<PairPhoto>(app, side == Side::upper ? pair.upper : pair.lower);
  if (side == Side::upper) {
    photo.place(Anchor::bottom, {screen().centerX, 0});
  } else {
    photo.place(Anchor::top, {screen().centerX, screen().h});
  }
  flights_.keep(photo.transitionTo({.y = screen().centerY,
                                    .time = slideTime,
                                    .easing = easing::outQuint,
                                    .onComplete = [this, &photo, side] { arrive(photo, side); }}));
  return photo;
}

void AnalysisStep1::arrive(PairPhoto& photo, Side side) {
  const Weak<PairPhoto> before = side == Side::upper ? leavingUpper_ : leavingLower_;
  if (before) before->remove();
  if (!pairPicked_) setAction(photo, [this, &photo] { pick(photo); });
}

bool AnalysisStep1::dragHeart(const TouchEvent& event) {
  if (heartState_ != HeartState::ready) return true;
  switch (event.phase) {
    case TouchPhase::began:
      grab_ = heart_->position() - event.point;
      stage().setFocus(*heart_);
      break;
    case TouchPhase::moved:
      if (grab_) heart_->setPosition(event.point + *grab_);
      break;
    case TouchPhase::ended:
      if (std::exchange(grab_, std::nullopt)) releaseHeart();
      break;
    case TouchPhase::cancelled:
      if (std::exchange(grab_, std::nullopt)) heartHome();
      break;
  }
  return true;
}

// Dropped far enough above or below the centre line, the heart picks that photo; anywhere else it goes home.
void AnalysisStep1::releaseHeart() {
  const double reach = screen().h / 5;
  const double y = heart_->y();
  if (y < screen().centerY - reach && upper_) return pick(*upper_);
  if (y > screen().centerY + reach && lower_) return pick(*lower_);
  heartHome();
}

void AnalysisStep1::pick(PairPhoto& photo) {
  if (pairPicked_) return;
  pairPicked_ = true;
  heartState_ = HeartState::move;
  grab_.reset();
  picks_.push_back(analysis::numberOf(photo.category));
  if (upper_) upper_->setTouchListener(nullptr);
  if (lower_) lower_->setTouchListener(nullptr);

  // To the middle of the ring where the photo comes to rest, even if it is still on its way.
  const bool above = &photo == upper_.get();
  const Point ring{screen().centerX, screen().centerY + (above ? -1 : 1) * screen().h / 4};
  const Motion quint{.time = pickTime, .easing = easing::outQuint};
  heartMove_.cancel();
  heartGlow_.cancel();
  Motion fly = quint;
  fly.x = ring.x;
  fly.y = ring.y;
  heartMove_ = flights_.keep(heart_->transitionTo(fly));
  Motion glow = quint;
  glow.alpha = 1;
  heartGlow_ = flights_.keep(litHeart_->transitionTo(glow));

  Motion unveil = quint;
  unveil.alpha = 0;
  flights_.keep(photo.veil.transitionTo(unveil));
  Motion light = quint;
  light.alpha = 1;
  light.onComplete = [this] { afterPick(); };
  flights_.keep(photo.litRing.transitionTo(light));
}

void AnalysisStep1::afterPick() {
  if (pair_ < static_cast<int>(pairs.size())) {
    startPair();
    return heartHome();
  }
  heart_->setTouchListener(nullptr);
  stack().go(routes::AnalysisStep2{.result = picks_, .callBack = params.callBack});
}

void AnalysisStep1::heartHome() {
  heartState_ = HeartState::move;
  heartMove_.cancel();
  heartGlow_.cancel();
  heartMove_ =
      flights_.keep(heart_->transitionTo({.x = screen().centerX,
                                          .y = screen().centerY,
                                          .time = pickTime,
                                          .easing = easing::outQuint,
                                          .onComplete = [this] { heartState_ = HeartState::ready; }}));
  heartGlow_ =
      flights_.keep(litHeart_->transitionTo({.alpha = 0, .time = pickTime, .easing = easing::outQuint}));
}

}  // namespace rovido::scenes
