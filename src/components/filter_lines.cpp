/*
 * Makes the filter lines of a list: a sort line for every kind, then a type line for every kind
 * but stamp. The type buttons are drawn from one table, so adding a type means adding a row with
 * its kind, value and picture.
 */
#include "components/filter_lines.h"

#include "components/services.h"
#include "managers/location_manager.h"

namespace rovido {
namespace {

struct TypeRow {
  ListKind kind;
  const char* value;
  const char* image;
};

using enum ListKind;
// Rows of a kind become buttons in this order, whatever their values. A value need only be unique
// within its kind: "etc" occurs under two.
constexpr TypeRow types[] = {
    {accommodation, "pension", "accommodation/type_pension"},
    {accommodation, "guest_house", "accommodation/type_guesthouse"},
    {accommodation, "old_house", "accommodation/type_oldhouse"},
    {accommodation, "etc", "accommodation/type_etc"},
    {experience, "food", "experience/type_food"},
    {experience, "sport", "experience/type_sports"},
    {experience, "nature", "experience/type_nature"},
    {experience, "tour", "experience/type_tour"},
    {experience, "culture_art", "experience/type_culture_arts"},
    {experience, "etc", "experience/type_etc"},
    {course, "general", "course/type_general"},
    {course, "festival", "course/type_festival"},
    {travel, "6", "travel/type_food"},
    {travel, "5", "travel/type_shopping"},
    {travel, "4", "travel/type_sports"},
    {travel, "3", "travel/type_history"},
    {travel, "2", "travel/type_culture"},
    {travel, "1", "travel/type_nature"},
};

}  // namespace

// The default index counts from 1, so 2 is distance; an initial sort other than local starts on
// latest. The distance button's check reads the GPS state when it is called, so `app` must outlive
// the line.
FilterLine sortLine(const Services& app, ListKind kind, Sort initial) {
  FilterLine line{
      .imgLabel = "filter/label_sort.png",
      .keyName = FilterLine::Key::sort,
      .type = FilterLine::Type::radio,
      .defaultIndex = initial == Sort::local ? 2U : 1U,
      .btns = {{"filter/sort/sort_latest", Sort::latest},
               {"filter/sort/sort_distance", Sort::local, [&app] { return app.location.gpsState(); }}}};
  if (kind == accommodation || kind == experience) {
    // Appended last, which leaves the indexes of the first two buttons as they are.
    line.btns.push_back({"filter/sort/sort_price", Sort::price});
  }
  return line;
}

FilterLine typeLine(ListKind kind) {
  FilterLine line{
      .imgLabel = "filter/label_type.png", .keyName = FilterLine::Key::type, .defaultIndex = FilterLine::all};
  for (const TypeRow& type : types) {
    // The festival row of course gives the picture "filter/type_course/type_festival" and the
    // value "festival".
    if (type.kind == kind) line.btns.push_back({std::string("filter/type_") + type.image, type.value});
  }
  return line;
}

std::vector<FilterLine> filterLines(const Services& app, ListKind kind, Sort initial) {
  std::vector lines{sortLine(app, kind, initial)};
  // The table has no rows for stamp, so its type line would have no buttons.
  if (kind != stamp) lines.push_back(typeLine(kind));
  return lines;
}

}  // namespace rovido
