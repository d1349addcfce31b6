// What a search found, kind by kind: each group's title with its count, its first cards, and a bar that leads
// to the rest. The keyword, region and radius searches share it.
#pragma once

#include "api/search.h"
#include "ui/list_view.h"
#include "ui/style.h"

namespace rovido {

class SceneStack;
struct Services;

struct ResultGroupsOptions {
  Rect frame;
  double bottomPadding = 2 * SCALE::SCROLL_BOTTOM_PADDING - SCALE::SCENE_TITLE_HEIGHT;
  SceneStack* stampStack = nullptr;  // where a stamp tour opens, if not on the current stack
  std::function<void(const RadarGroup&)> onMore;
  Action onDrag;
};

class ResultGroups final : public ListView {
 public:
  ResultGroups(Group& parent, Services& app, const ResultGroupsOptions& options);

  // In place of those shown so far.
  void show(const std::vector<RadarGroup>& groups);

 private:
  Group& newCard(const PreviewElement& element);
  Group& newMoreBar(const RadarGroup& group);

  Services& app_;
  SceneStack* stampStack_;
  std::function<void(const RadarGroup&)> onMore_;
};

inline ResultGroups& newResultGroups(Group& parent, Services& app, const ResultGroupsOptions& options) {
  return parent.add<ResultGroups>(app, options);
}

}  // namespace rovido
