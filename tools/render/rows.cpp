/*
 * Turns a JSON file of rows into Picture values ready to paint. The reader loads the shared
 * colours and styles once and takes the rows in order: a definition adds a style, while any other
 * row is laid over its styles and split into looks and, if it depends on language, into a picture
 * per language. Each of these becomes a tree of layers read through Fields, which removes the keys
 * it hands out, so that a misspelt key in a layer is an error. Bad input throws, and the caller
 * then gets no pictures at all.
 */
#include "rows.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace rovido::render {
namespace {

using Json = nlohmann::json;

// The code is both the key looked up in a layer's words and the mark in the output path.
struct Language {
  const char* code;
  const char* fontFamily;
};

// The first entry also lends its font to pictures made once for every language.
constexpr std::array languages = {Language{"KR", "Noto Sans CJK KR"}, Language{"US", "Noto Sans CJK KR"},
                                  Language{"JP", "Noto Sans CJK JP"}, Language{"CN", "Noto Sans CJK SC"}};

enum class Destination { images, photos, tmp };

// A picture made once for every language shows its words to readers of all four, so it may carry only
// what the app itself shows alike in every language: the labels built into it, which no language pack
// holds, the calendar's weekdays, the mark of a 360-degree photo, and a festival's day count ("D-12").
constexpr std::string_view fixedTexts[] = {"GPS Off", "TICKET NO.", "FACEBOOK LOGIN",
                                           "REAL",    "NEW",        "End",
                                           "결제",    "SUN",        "MON",
                                           "TUE",     "WED",        "THU",
                                           "FRI",     "SAT",        "360°"};

bool isFixedText(const QString& words) {
  // The pattern must match the whole text: "D-12" passes, "D-" and "D-12 left" do not.
  static const QRegularExpression dayCount(QRegularExpression::anchoredPattern("D-[0-9]+"));
  return std::ranges::find(fixedTexts, words.toStdString()) != std::end(fixedTexts) ||
         dayCount.match(words).hasMatch();
}

[[noreturn]] void fail(const std::string& what, const std::string& name) {
  throw std::runtime_error(what + " \"" + name + '"');
}

Json parse(const QString& file) {
  std::ifstream stream(file.toStdString());
  if (!stream) fail("cannot read", file.toStdString());
  return Json::parse(stream);
}

// Hands out an object's values, each once, so that whatever is left over is an unknown key.
class Fields {
 public:
  explicit Fields(Json object) : object_(std::move(object)) {}

  template <typename T>
  std::optional<T> take(const char* key) {
    if (!object_.contains(key)) return std::nullopt;
    const Json value = std::move(object_[key]);
    object_.erase(key);
    try {
      return std::make_optional<T>(value.get<T>());
    } catch (const Json::exception&) {
      fail("wrong kind of value for", key);
    }
  }

  // The fallback stands in only for an absent key; a value of the wrong kind still fails.
  template <typename T>
  T take(const char* key, T otherwise) {
    return take<T>(key).value_or(std::move(otherwise));
  }

  template <typename T>
  T require(const char* key) {
    if (auto value = take<T>(key)) return *value;
    fail("missing key", key);
  }

  // `names` are in the order of the enum, and the first is the default.
  template <typename Enum>
  Enum choose(const char* key, std::initializer_list<std::string_view> names) {
    const auto name = take<std::string>(key, std::string(*names.begin()));
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) fail(std::string("unknown ") + key, name);
    // The position in `names` becomes the enum's value: "contain" is at index 1 of the fit names,
    // hence Fit::contain. Reordering an enum means reordering its list too.
    return static_cast<Enum>(found - names.begin());
  }

  void expectNoMore() const {
    if (!object_.empty()) fail("unknown key", object_.begin().key());
  }

 private:
  Json object_;
};

class RowReader {
 public:
  explicit RowReader(const QString& styleFile) : folder_(QFileInfo(styleFile).absoluteDir()) {
    const Json shared = parse(styleFile);
    colors_ = shared.at("colors");
    styles_ = shared.at("styles");
  }

  void read(Json row) {
    if (row.contains("define")) return define(std::move(row));
    row = styled(std::move(row));
    // A row without looks gets a single look that changes nothing, so both kinds take the same
    // path below.
    const Json looks = row.value("looks", Json{{"", Json::object()}});
    // Left in place, this key would be copied into each look and refused as unknown.
    row.erase("looks");
    for (const auto& [name, changes] : looks.items()) {
      Json look = row;
      // A patch merges nested objects, replaces arrays whole and deletes a key whose new value is
      // null. A look that changes one layer must therefore repeat the entire layers array.
      look.merge_patch(styled(changes));
      addLook(look, QString::fromStdString(name));
    }
  }

  std::vector<Picture> pictures;

 private:
  void define(Json style) {
    const auto name = style["define"].get<std::string>();
    // The shared styles are in this map too, so a row file cannot redefine one of them.
    if (styles_.contains(name)) fail("second definition of style", name);
    style.erase("define");
    // Styles named inside this one are not looked up until a row uses it, so they may be defined
    // after it but must exist by then.
    styles_[name] = std::move(style);
  }

  // The object laid over the styles that it names.
  Json styled(Json object) const {
    Json result = Json::object();
    const auto names = QString::fromStdString(object.value("style", "")).split(' ', Qt::SkipEmptyParts);
    for (const QString& name : names) {
      // Names are applied from left to right, so with "a b" the keys of b win over those of a, and
      // the object's own keys win over both.
      const auto style = styles_.find(name.toStdString());
      if (style == styles_.end()) fail("unknown style", name.toStdString());
      result.merge_patch(styled(*style));
    }
    object.erase("style");
    // Unlike merge_patch, update keeps a null. A look's null thus survives until read patches the
    // row with it, and there it deletes the row's key.
    result.update(object, /*merge_objects=*/true);
    return result;
  }

  // True if the layer or a descendant has words given per language. Children are styled first,
  // because the words may come from a style.
  bool speaks(const Json& layer) const {
    const Json layers = layer.value("layers", Json::array());
    return layer.value("words", Json()).is_object() ||
           std::ranges::any_of(layers, [&](const Json& child) { return speaks(styled(child)); });
  }

  void addLook(const Json& look, const QString& name) {
    Fields fields(look);
    const QString path = QString::fromStdString(fields.require<std::string>("path")).replace('*', name);
    const auto [width, height] = fields.require<std::array<double, 2>>("size");
    const auto to = fields.choose<Destination>("to", {"images", "photos", "tmp"});
    // The take must stand on the left of the ||, so that it always runs; if skipped, the key would
    // remain and be refused as unknown.
    const bool localized = fields.take("localized", false) || speaks(look);
    const Layer canvas{.box = {0, 0, width, height}, .ink = color("ink")};

    if (!localized) {
      add(outputFile(to, path, ""), languages[0], fields, canvas);
      // The check comes after add because words are only known once the layers have been read.
      return refuseWords(pictures.back().root);
    }
    for (const Language& language : languages) {
      add(outputFile(to, path, language.code), language, fields, canvas);
    }
  }

  // For "a/b.png" in KR this gives "images/KR/a/b.png" or "photos/a/b_KR.png". A tmp path has no
  // language in it, so a localized row sent there fails in add at its second language.
  static QString outputFile(Destination to, QString path, const QString& language) {
    if (to == Destination::tmp) return "images/tmp/" + path;
    if (to == Destination::images) return "images/" + (language.isEmpty() ? "GLOBAL" : language) + '/' + path;
    if (!language.isEmpty()) path.insert(path.lastIndexOf('.'), '_' + language);
    return "photos/" + path;
  }

  void add(const QString& file, const Language& language, const Fields& fields, const Layer& canvas) {
    if (std::ranges::count(pictures, file, &Picture::file) > 0) fail("second row for", file.toStdString());
    // The canvas stays the root, so that a row's own box can be smaller than its picture.
    pictures.push_back({file, language.fontFamily, canvas});
    pictures.back().root.layers.push_back(layer(fields, canvas, language));
  }

  static void refuseWords(const Layer& layer) {
    if (!layer.words.isEmpty() && !isFixedText(layer.words)) {
      fail("words on a picture for every language", layer.words.toStdString());
    }
    for (const Layer& child : layer.layers) refuseWords(child);
  }

  // Fields is taken by value because each language consumes its own copy of the keys. The box and
  // ink are settled first, since the readers below and the child layers depend on them.
  Layer layer(Fields fields, const Layer& parent, const Language& language) const {
    Layer result;
    result.box = QRectF({}, parent.box.size());
    if (const auto box = fields.take<std::array<double, 4>>("box")) {
      result.box = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
    }
    const double inset = fields.take("inset", 0.0);
    // An inset of 10 turns a box of 200 by 100 at the corner into one of 180 by 80 at (10, 10).
    result.box.adjust(inset, inset, -inset, -inset);
    result.rotate = fields.take("rotate", 0.0);
    result.opacity = fields.take("opacity", 1.0);
    const auto ink = fields.take<std::string>("ink");
    // No current colour is passed here, so "current" is refused as an ink; leaving the key out
    // inherits the parent's.
    result.ink = ink ? color(*ink) : parent.ink;

    readShape(fields, result);
    readDrawing(fields, result);
    readLabel(fields, result, language);
    for (const Json& child : fields.take<std::vector<Json>>("layers", {})) {
      result.layers.push_back(layer(Fields(styled(child)), result, language));
    }
    // Has to follow every take above, or valid keys would count as unknown.
    fields.expectNoMore();
    return result;
  }

  void readShape(Fields& fields, Layer& layer) const {
    const auto paint = [&](const std::string& name) { return color(name, layer.ink); };
    layer.shape = fields.choose<Shape>("shape", {"rect", "rounded", "pill", "circle"});
    layer.radius = fields.take("radius", 8.0);
    layer.clip = fields.take("clip", false);
    if (const auto fill = fields.take<Json>("fill")) {
      // An array gives the top and bottom colours; a single colour becomes a gradient with equal
      // ends.
      layer.fill = fill->is_array() ? Gradient{paint(fill->at(0)), paint(fill->at(1))}
                                    : Gradient{paint(*fill), paint(*fill)};
    }
    if (const auto outline = fields.take<std::string>("outline")) layer.outline = paint(*outline);
    layer.outlineWidth = fields.take("outlineWidth", 2.0);
  }

  void readDrawing(Fields& fields, Layer& layer) const {
    // Relative paths start from the style file's folder, not the row file's.
    if (const auto svg = fields.take<std::string>("svg")) layer.svg = folder_.filePath(svg->c_str());
    layer.fit = fields.choose<Fit>("fit", {"cover", "contain", "stretch"});
    layer.deepen = fields.take("deepen", 0.0);
    for (const auto& [x, y] : fields.take<std::vector<std::array<double, 2>>>("polygon", {})) {
      layer.polygon.emplace_back(x, y);
    }
  }

  static void readLabel(Fields& fields, Layer& layer, const Language& language) {
    if (const auto words = fields.take<Json>("words")) {
      layer.words =
          QString::fromStdString(words->is_object() ? Fields(*words).require<std::string>(language.code)
                                                    : words->get<std::string>());
    }
    layer.fontSize = fields.take("fontSize", 26.0);
    layer.lineHeight = fields.take("lineHeight", 1.35);
    layer.bold = fields.take("bold", false);
    layer.glyph = QString::fromStdString(fields.take<std::string>("glyph", ""));
    const double boxSide = std::min(layer.box.width(), layer.box.height());
    // Needs the words and font size read above. A glyph alone fills the shorter side of its box,
    // 80 in one of 120 by 80; beside words of size 26 it measures 32.5.
    layer.glyphSize = fields.take("glyphSize", layer.words.isEmpty() ? boxSide : layer.fontSize * 1.25);
    layer.glyphSide = fields.choose<GlyphSide>("glyphSide", {"left", "right", "top"});
    layer.align = fields.choose<Align>("align", {"center", "left", "right"});
    layer.padding = fields.take("padding", 0.0);
    layer.gap = fields.take("gap", 8.0);
  }

  // A name or #rrggbb, optionally followed by a slash and an alpha: "black/0.4".
  QColor color(const std::string& text, const QColor& current = {}) const {
    const QStringList parts = QString::fromStdString(text).split('/');
    const std::string name = parts[0].toStdString();
    QColor result(name.starts_with('#') ? name.c_str() : colors_.value(name, "").c_str());
    // "current" is the ink that readShape passes in. Without one the colour stays invalid and the
    // next line throws.
    if (name == "current") result = current;
    if (!result.isValid()) fail("unknown colour", text);
    if (parts.size() > 1) result.setAlphaF(parts[1].toFloat());
    return result;
  }

  QDir folder_;
  Json colors_;
  Json styles_;
};

}  // namespace

std::vector<Picture> readPictures(const QString& rowFile, const QString& styleFile) {
  RowReader reader(styleFile);
  for (const Json& row : parse(rowFile)) {
    try {
      // The reader gets a copy, so the row is still whole when the handler names it by path or,
      // lacking one, prints it in full.
      reader.read(row);
    } catch (const std::exception& error) {
      throw std::runtime_error(row.value("path", row.dump()) + ": " + error.what());
    }
  }
  // A member is not moved implicitly on return, so without std::move the whole vector would be
  // copied.
  return std::move(reader.pictures);
}

}  // namespace rovido::render
