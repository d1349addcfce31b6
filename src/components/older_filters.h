// The slide-down filter panels that lists had before the filter panel: one for lodgings, courses, travel
// contents and experience products, each a panel over a dark backdrop that drops from a line under a title
// bar, with a sort row, a type row and an area button, and that hands its option table over on apply.
//
// An `OlderFilter` is one kind's module: it keeps the option table for as long as it lives, across the panels
// it creates and destroys, so that a later panel starts from what the earlier one left.
#pragma once

#include <optional>

#include "api/filter_value.h"
#include "engine/scheduler.h"
#include "engine/shapes.h"
#include "ui/scene_object.h"

namespace rovido {

struct Services;
struct OlderFilterRow;

enum class OlderFilterKind { accommodation, course, travel, travel_goods };

// What a panel is created with.
struct OlderFilterParams {
  std::optional<Sort> sort;             // no sort row, and this sort (lodgings and experience products)
  std::optional<CityCodes> code_citys;  // no area row, and these cities
  bool isMain = false;                  // the course panel starts on the newest
};

struct OlderFilterOptions {
  Sort sort = Sort::local;
  std::vector<std::string> type;  // may be empty: nothing keeps a type on
  CityCodes city;                 // empty for all regions
};

// A group of two pictures, the off look under the on look. A push button shows its on look only while it is
// pressed; a toggle stays on after it is released, until it is tapped again.
class OlderFilterButton final : public Group {
 public:
  enum class Kind { push, toggle };
  struct Handlers {
    Action onDefault;  // the off look was tapped, or the toggle was pinned
    Action clicked;    // the on look of a toggle was tapped
  };

  OlderFilterButton(Group& parent, const std::string& offFile, const std::string& onFile, Kind kind,
                    Handlers handlers);

  bool isOn() const { return on_.isVisible(); }
  // Shows the on look and runs `onDefault`; for toggles.
  void pin();
  // Shows the off look and runs nothing.
  void release() { showOn(false); }

 private:
  void showOn(bool on);
  void lift();

  Image& off_;
  Image& on_;
  Kind kind_;
  Handlers handlers_;
  bool pressedOn_ = false;  // the press began on the on look
};

// One panel. While it shows, it holds the back-key action that hides it, so that the action goes with it.
class OlderFilterPanel final : public Group {
 public:
  explicit OlderFilterPanel(Group& parent) : Group(parent) {}

  bool state() const { return static_cast<bool>(backKeyAction_); }

 private:
  friend class OlderFilter;
  void onRemoved() override { backKeyAction_.release(); }

  BackKeyAction backKeyAction_;
};

class OlderFilter {
 public:
  // Hears the module's own table, the same one on every apply.
  using OnApply = std::function<void(const OlderFilterOptions&)>;

  OlderFilter(Services& app, OlderFilterKind kind);

  // Builds a hidden panel into `parent`, its bottom edge on `topLine`, where its top edge lies when it shows.
  void create(Group& parent, double topLine, OlderFilterParams params, OnApply callBack);
  void show();
  void hide();
  bool isVisible() const;
  // True while sliding in, false while sliding out, absent at rest.
  std::optional<bool> stateTransition() const { return stateTransition_; }

  template <class T>
  void addOption(std::vector<T> OlderFilterOptions::*key, const T& code) {
    std::vector<T>& list = options_.*key;
    if (std::ranges::find(list, code) == list.end()) list.push_back(code);
  }
  template <class T>
  void removeOption(std::vector<T> OlderFilterOptions::*key, const T& code) {
    std::vector<T>& list = options_.*key;
    if (const auto found = std::ranges::find(list, code); found != list.end()) list.erase(found);
  }

  // The newest panel, if any.
  Group* getRoot() const;
  OlderFilterOptions& getOptions() { return options_; }
  const OlderFilterParams& getParams() const { return params_; }
  // Every panel it created that is still there.
  std::vector<Group*> rootRegister() const;
  // Removes the newest panel; the options stay.
  void destroy();

  static OlderFilterButton& createButton(Group& parent, const std::string& offFile, const std::string& onFile,
                                         OlderFilterButton::Kind kind, OlderFilterButton::Handlers handlers);

 private:
  void layout(Group& root);
  void addSortRow(Group& root, const DisplayObject& label);
  void addTypeRows(Group& root, const DisplayObject& label);
  void addAreaButton(Group& root, const DisplayObject& label);
  void addBottomPair(Group& root);
  void chooseRegion(Group& root);
  std::string image(const std::string& name) const;
  void slideTo(double y, Easing easing, std::optional<bool> state, Action done);
  OlderFilterPanel* newest() const;

  Services& app_;
  const OlderFilterRow& row_;
  OlderFilterOptions options_;
  OlderFilterParams params_;
  OnApply callBack_;
  double topLine_ = 0;
  std::vector<Weak<OlderFilterPanel>> roots_;  // the newest last
  std::optional<bool> stateTransition_;
  Task slide_;
};

}  // namespace rovido
