// rovido-render: renders one row file of art/ into the pictures that it describes.
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "drawing.h"
#include "painter.h"
#include "rows.h"

namespace rovido::render {
namespace {

constexpr int jpegQuality = 88;

void save(const QImage& image, const QString& file) {
  QFileInfo(file).dir().mkpath(".");
  QImageWriter writer(file);
  if (file.endsWith(".jpg")) writer.setQuality(jpegQuality);
  if (!writer.write(image)) throw std::runtime_error(writer.errorString().toStdString());
}

void render(const Picture& picture, const QDir& output) {
  try {
    save(paint(picture), output.filePath(picture.file));
  } catch (const std::exception& error) {
    throw std::runtime_error(picture.file.toStdString() + ": " + error.what());
  }
}

void collectDrawings(const Layer& layer, std::set<QString>& drawings) {
  if (!layer.svg.isEmpty()) {
    for (const QString& file : readDrawing(layer.svg).files) drawings.insert(file);
  }
  for (const Layer& child : layer.layers) collectDrawings(child, drawings);
}

void writeText(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// Writes `list`, which names the pictures, and beside it a depfile of their sources. The row file is
// always among them: Ninja takes an empty depfile for a missing one and would render again at every build.
void writeList(const QString& list, const QString& rowFile, const std::vector<Picture>& pictures) {
  QString files;
  std::set<QString> drawings;
  for (const Picture& picture : pictures) {
    files += picture.file + '\n';
    collectDrawings(picture.root, drawings);
  }
  const auto escaped = [](QString path) { return path.replace(' ', "\\ "); };
  QString rule = escaped(list) + ": " + escaped(rowFile);
  for (const QString& drawing : drawings) rule += ' ' + escaped(drawing);
  writeText(list + ".d", rule + '\n');
  writeText(list, files);
}

// Hands the pictures of a row file to `use`, and gives the exit status. Any failure is one line.
int withPictures(const QString& rowFile, const auto& use) try {
  use(readPictures(rowFile, QFileInfo(rowFile).dir().filePath("styles.json")));
  return 0;
} catch (const std::exception& error) {
  std::cerr << rowFile.toStdString() << ": error: " << error.what() << '\n';
  return 1;
}

// Row files are rendered side by side, so of two rows for one picture either could win.
int checkDistinct(const QStringList& rowFiles) {
  std::map<QString, QString> definedIn;
  for (const QString& rowFile : rowFiles) {
    const int status = withPictures(rowFile, [&](const std::vector<Picture>& pictures) {
      for (const Picture& picture : pictures) {
        const auto [first, isNew] = definedIn.emplace(picture.file, rowFile);
        if (!isNew) {
          throw std::runtime_error((picture.file + ": already defined in " + first->second).toStdString());
        }
      }
    });
    if (status != 0) return status;
  }
  return 0;
}

}  // namespace
}  // namespace rovido::render

int main(int argc, char** argv) {
  using namespace rovido::render;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qputenv("QT_LOGGING_RULES", "default.warning=false");  // it would ask for a desktop's runtime folder
  const QGuiApplication application(argc, argv);

  QCommandLineParser arguments;
  arguments.setApplicationDescription(
      "Renders a row file of art/. Its styles.json and drawings lie beside it.");
  arguments.addHelpOption();
  arguments.addPositionalArgument("rows", "The row file.");
  arguments.addPositionalArgument("output", "The folder that holds images/ and photos/.");
  arguments.addOption({"list", "Name the pictures in <file> and their sources in <file>.d.", "file"});
  arguments.addOption(
      {"check", "Render nothing: take row files only, and refuse a picture that two define."});
  arguments.process(application);
  if (arguments.isSet("check")) return checkDistinct(arguments.positionalArguments());
  if (arguments.positionalArguments().size() != 2) arguments.showHelp(2);
  const QString rowFile = arguments.positionalArguments()[0];
  const QDir output(arguments.positionalArguments()[1]);

  return withPictures(rowFile, [&](const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) render(picture, output);
    if (arguments.isSet("list")) writeList(arguments.value("list"), rowFile, pictures);
  });
}
