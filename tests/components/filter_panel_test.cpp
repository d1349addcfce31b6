// The filter panel's lines, on an empty screen.
#include "components/filter_panel.h"

#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using Codes = std::vector<std::string>;

class FilterPanelTest : public testing::Test {
 protected:
  // Every call adds another frame and panel to the same scene, so a test that builds several has
  // to remove each panel before the next; otherwise taps by picture name could meet two.
  FilterPanel& build(std::vector<FilterLine> lines) {
    auto& frame = newScreenFrame(scene, {.title = "List"});
    FilterPanel& panel =
        addFilterPanel(scene, frame, app.app(), {.lines = std::move(lines), .hideRegionButton = true}, {});
    panel.show();
    app.rest();
    return panel;
  }
  // Takes the real lodging type line, so its four buttons stay in use, and replaces only how it
  // selects and where it starts.
  static FilterLine line(FilterLine::Type type, std::variant<size_t, FilterLine::AllButtons> defaultIndex) {
    FilterLine line = typeLine(ListKind::accommodation);
    line.type = type;
    line.defaultIndex = defaultIndex;
    return line;
  }

  TestApp app;
  SceneObject& scene = launchOnBlankScreen(app);
};

TEST_F(FilterPanelTest, ALineStartsOnItsDefaultButtonAndItsTypeSaysHowManyMayBeOn) {
  using enum FilterLine::Type;
  // Sets neither a type nor a default button, to show what a line does when both are left out: it
  // starts on its first button.
  const FilterLine plain{.imgLabel = "filter/label_type.png",
                         .keyName = FilterLine::Key::type,
                         .btns = typeLine(ListKind::accommodation).btns};
  // Button numbers count from one: 3 gives "old_house", the third of pension, guest_house,
  // old_house and etc.
  const std::pair<FilterLine, Codes> starts[] = {
      {plain, {"pension"}},
      {line(checkbox, 3U), {"old_house"}},
      {line(checkbox, FilterLine::all), {"pension", "guest_house", "old_house", "etc"}},
      {line(radio, 2U), {"guest_house"}},
  };
  for (const auto& [given, codes] : starts) {
    FilterPanel& panel = build({given});
    EXPECT_EQ(panel.getValue().type, codes);
    panel.remove();
  }

  // Pressed on, then again.
  const std::pair<FilterLine::Type, Codes> taps[] = {{radio, {"etc"}}, {checkbox, {"guest_house"}}};
  // Both lines start on "guest_house". In the radio line the first tap moves the choice to "etc"
  // and the second cannot turn it off. In the checkbox line the first tap adds "etc" and the
  // second takes it away again.
  for (const auto& [type, codes] : taps) {
    FilterPanel& panel = build({line(type, 2U)});
    app.tap("type_etc_a.png");
    app.tap("type_etc_b.png");
    EXPECT_EQ(panel.getValue().type, codes);
    panel.remove();
  }
}

}  // namespace
}  // namespace rovido
