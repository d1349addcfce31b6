/*
 * Runs the three picking stages, then sends the counts of both steps and hands the scores back.
 * startStage() brings in six photos, tapPhoto() marks them, and pressNext() records the picks and
 * sends the photos off. The exit of the last photo calls afterStage(), which begins the next stage
 * or sends. Motions, the timer and the request all hang on flights_, so cancelling it breaks the
 * chain wherever it stands.
 */
#include "scenes/analysis/analysis_step_2.h"

#include <algorithm>
#include <array>

#include "managers/published.h"
#include "ui/buttons.h"

namespace rovido::scenes {
namespace {

using analysis::Category;

// Every stage shows its photos in this order, two to a row.
constexpr std::array<Category, 6> positions = {Category::shopping, Category::culture, Category::sports,
                                               Category::history,  Category::nature,  Category::food};

// The name of each stage's photo, by position.
constexpr std::array<std::array<const char*, 6>, 3> stageNames = {{
    {"Hypermarket", "Musical", "Golf", "Independence_Hall", "River", "Western_Food"},
    {"Duty_Free_Shop", "Museum", "Shooting", "Seokguram_Grotto", "Valley", "Chinese_food"},
    {"Department_Store", "Concert", "Ski", "Prehistoric_Site", "Island", "Coffee_Shop"},
}};
// Follows the rows of names. A further row means a further stage, which also needs a picture with
// its number in every category's "won" folder.
constexpr int stageCount = static_cast<int>(stageNames.size());
constexpr int mostPicks = 3;

const std::string dir = G_IMG_DIR + "analysis/";

double photoSide() { return 210_w; }

// The centre of the photo at a position from 0, in a grid whose bottom centre stands above the button.
Point cellOf(size_t position) {
  // Three rows and the two gaps between them make up the grid, which ends 180_h above the bottom
  // of the screen.
  const double rowStep = photoSide() + 30_h;
  const double gridHeight = 3 * photoSide() + 2 * 30_h;
  const double gridTop = screen().h - 180_h - gridHeight;
  const double column = position % 2 == 0 ? -0.5 : 0.5;
  // Position 3 is odd, so it goes to the right column, 130_w from the centre. The whole-number
  // division 3 / 2 gives row 1, the second one. Dividing after the cast would put odd positions
  // half a row too low.
  return {screen().centerX + column * (photoSide() + 50_w),
          gridTop + static_cast<double>(position / 2) * rowStep + photoSide() / 2};
}

}  // namespace

// A photo with its name and check mark, which also carries its own pick state. It starts without a
// tap listener; startStage() adds one when the entrance ends.
class AnalysisStep2::StagePhoto final : public Group {
 public:
  StagePhoto(Group& parent, Services& app, Category category, int stage, const char* name)
      : Group(parent),
        category(category),
        photo(newImage(*this, dir + std::string(analysis::folderOf(category)) + "/won/" +
                                  std::to_string(stage) + ".png")),
        name(analysis::addPhotoName(*this, app.getMessage(name), photoSide() * 0.9)),
        checked(newImage(*this, dir + "bg_checked.png")) {
    photo.setSize({photoSide(), photoSide()});
    // One unit larger than the photo, so the mark reaches past its edges.
    checked.setSize({photoSide() + 1, photoSide() + 1});
    checked.setAlpha(0);
  }

  const Category category;
  Image& photo;
  Text& name;
  Image& checked;
  bool picked = false;
  bool leaving = false;  // Next was pressed: its entrance may still end, but it takes no more taps
  // The latest fade of the check mark, kept so that a quick second tap can cancel it before
  // starting the opposite one.
  Task fade;
};

void AnalysisStep2::create() {
  Image& bg = newImage(*this, dir + "bg.png", screen().center());
  bg.setSize(screen().size());
  bg.swallowTouches();
  addTitles();
  back_ = &getBackButton(*this, BackButton::whiteArrow);
  back_->place(Anchor::topLeft, {0, 0});
  grid_ = &add();
  addNextButton();
}

void AnalysisStep2::addTitles() {
  const double width = screen().w - 80_h;
  Text& title = add<Text>(TextOptions{
      .text = app.getMessage("touch_interest"), .width = width, .fontSize = 22, .align = Align::center});
  title.place(Anchor::top, {screen().centerX, 135_h});
  Text& subtitle = add<Text>(TextOptions{.text = app.getMessage("three_select_you"),
                                         .width = width,
                                         .fontSize = 16,
                                         .align = Align::center,
                                         .color = {0.8, 0.8, 0.8}});
  subtitle.place(Anchor::top, {screen().centerX, title.bottom() + 10_h});
}

// Out of sight below the screen until something is picked.
void AnalysisStep2::addNextButton() {
  next_ = &add<LabelButton>(LabelButtonOptions{
      .label = app.getMessage("next_step"), .size = {600_h, 100_h}, .action = [this] { pressNext(); }});
  // With its bottom edge at the screen height plus its own height plus 30_h, the button's top lies
  // 30_h below the screen. showNextButton() sends it back to the same spot.
  next_->place(Anchor::bottom, {screen().centerX, screen().h + next_->height() + 30_h});
}

// A stage starts when the step first comes into view; an alert or a screen over it changes nothing.
void AnalysisStep2::afterShow() {
  if (isFirstShow()) startStage();
}

// Closing stops everything under way: no later stage, no send. Covered, the stage waits as it is.
void AnalysisStep2::preHide() {
  if (stack().top() != this) return;
  flights_.cancel();
  sending_.release();
}

// preHide() stops nothing while another screen lies on top, so a removal in that state is dealt
// with here.
void AnalysisStep2::beganRemove() {
  flights_.cancel();
  sending_.release();
}

// The number is raised first, so it runs from 1 and serves both the picture's file name and, less
// one, the row of names. afterStage() makes sure it does not pass stageCount.
void AnalysisStep2::startStage() {
  ++stage_;
  photos_.clear();
  for (size_t k = 0; k < positions.size(); ++k) {
    StagePhoto& photo = grid_->add<StagePhoto>(app, positions[k], stage_, stageNames[stage_ - 1][k]);
    photo.setPosition(cellOf(k));
    photo.setScale(0.1).setAlpha(0);
    photos_.emplace_back(photo);
    // Photo k waits k times 100 ms, so the first is in place at 450 ms and the last only at 950
    // ms. Each can be tapped as soon as it has arrived.
    flights_.keep(photo.transitionTo({.alpha = 1,
                                      .scale = 1,
                                      .time = 450ms,
                                      .delay = static_cast<int>(k) * 100ms,
                                      .easing = easing::outBack,
                                      .onComplete = [this, &photo] {
                                        // The first photo can be picked and Next pressed while
                                        // later ones are still arriving. Without this test, their
                                        // entrance would end by giving them back the listener that
                                        // pressNext() took away.
                                        if (!photo.leaving)
                                          setAction(photo, [this, &photo] { tapPhoto(photo); });
                                      }}));
  }
}

void AnalysisStep2::tapPhoto(StagePhoto& photo) {
  // Only a new pick is refused at three; a picked photo can still be tapped to release it.
  if (!photo.picked && pickedCount() >= mostPicks) {
    app.alerts.show("three_select_you");
    return;
  }
  photo.picked = !photo.picked;
  photo.fade.cancel();
  photo.fade = flights_.keep(
      photo.checked.transitionTo({.alpha = photo.picked ? 1 : 0, .time = 600ms, .easing = easing::outQuint}));
  showNextButton(pickedCount() > 0);
}

int AnalysisStep2::pickedCount() const {
  return static_cast<int>(
      std::ranges::count_if(photos_, [](const Weak<StagePhoto>& photo) { return photo && photo->picked; }));
}

void AnalysisStep2::showNextButton(bool shown) {
  // nextShown_ tells where the button is heading, not where it is. Taps that leave the direction
  // unchanged do not restart its motion.
  if (shown == nextShown_) return;
  nextShown_ = shown;
  const double bottom = shown ? screen().h - 30_h : screen().h + next_->height() + 30_h;
  nextMotion_.cancel();
  nextMotion_ = flights_.keep(next_->transitionTo({.y = bottom, .time = 400ms, .easing = easing::outExpo}));
}

void AnalysisStep2::pressNext() {
  // The flag turns false as soon as the button starts to leave, so a second press during the slide
  // cannot record the same stage twice.
  if (!nextShown_ || pickedCount() == 0) return;
  showNextButton(false);

  // Collected in position order, not in the order of the taps: nature picked first and shopping
  // second gives {5, 1}.
  std::vector<int> picks;
  for (const Weak<StagePhoto>& photo : photos_) {
    if (photo && photo->picked) picks.push_back(analysis::numberOf(photo->category));
  }
  stagePicks_.push_back(std::move(picks));

  for (size_t k = 0; k < photos_.size(); ++k) {
    StagePhoto* photo = photos_[k].get();
    if (!photo) continue;
    photo->leaving = true;
    photo->setTouchListener(nullptr);
    // All exits last equally long and start 70 ms apart. The last photo therefore ends last, at
    // 850 ms, and can speak for the whole stage.
    const bool last = k + 1 == photos_.size();
    flights_.keep(photo->transitionTo({.x = screen().w + photo->width(),
                                       .time = 500ms,
                                       .delay = static_cast<int>(k) * 70ms,
                                       .easing = easing::inBack,
                                       .onComplete = [this, photo, last] {
                                         photo->remove();
                                         if (last) afterStage();
                                       }}));
  }
}

void AnalysisStep2::afterStage() {
  if (stage_ < stageCount) return startStage();
  send();
}

void AnalysisStep2::send() {
  back_->setAlpha(0);
  sending_ = app.LoadingLayer.hold();
  // The timer is kept in flights_ and the request is owned by it, so closing the screen stops
  // whichever is under way. The hold passes from the wait to the request, so a single one covers
  // both.
  flights_.keep(after(1000ms, [this] {
    const auto counts = analysis::tendencyCounts(params.result, stagePicks_);
    app.RVN.writeAnalysis(analysis::countsText(counts),
                          {.owner = flights_,
                           .hold = std::move(sending_),
                           .onOk = [this](const std::vector<double>& scores) { saved(scores); }});
  }));
}

void AnalysisStep2::saved(const std::vector<double>& scores) {
  // Published before the callback runs, because Analysis reads the result from there when it
  // redraws.
  app.published.ANALYSIS = scores;
  // Copied out of params, so the callback does not depend on this screen while it runs. It may
  // lead to the screen's removal, hence the check before the stack is touched.
  const Callback<> callBack = params.callBack;
  callBack();
  if (!alive()) return;
  // Only this screen goes, even when another has come over it meanwhile.
  if (stack().top() == this) return stack().backScene();
  stack().removeScene(*this);
}

}  // namespace rovido::scenes
