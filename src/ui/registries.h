// Timers and transitions kept by name, and picture sheets, for whoever wants to drop them all at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scheduler.h"
#include "platform/graphics.h"

namespace rovido {

class Registries {
 public:
  using Tasks = std::map<std::string, Task>;

  void cancelAllTimer() { cancelAll(timerId); }
  void cancelAllTrans() { cancelAll(transId); }
  void cancelSheet() { sheet.clear(); }

  Tasks timerId;
  Tasks transId;
  std::vector<PicturePtr> sheet;

 private:
  static void cancelAll(Tasks& tasks) {
    for (auto& [name, task] : tasks) task.cancel();
    tasks.clear();
  }
};

}  // namespace rovido
