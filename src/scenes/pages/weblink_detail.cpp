// Hands a web link to the native bridge, counts the view, and leaves the stack again.
#include "managers/enterprise.h"
#include "routes/pages.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class WeblinkDetail final : public Screen<routes::WeblinkDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override {}

  // The page opens only once this screen has left, or on an iPhone it would lie beneath it.
  void afterShow() override {
    app.RVN.hit(ElementType::weblink, params.info.id);
    stack().removeScene(*this);
    app.EP.moveWebview({params.info.url, params.info.title});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::WeblinkDetail route) {
  return stack.newScene<WeblinkDetail>(app, std::move(route));
}

}  // namespace rovido
