/*
 * Starts from one SVG, follows its links into other files depth first, and returns a single text
 * whose links point inside itself. One list of files and one string of definitions are shared by
 * the whole recursion. The string goes in right behind the opening svg tag.
 */
#include "drawing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace rovido::render {
namespace {

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return QString::fromUtf8(file.readAll());
}

QString definitionsOf(const QString& svg) {
  // Greedy, so it reaches from the first opening tag to the last closing one; without a match the
  // result is empty.
  static const QRegularExpression defs("<defs>.*</defs>", QRegularExpression::DotMatchesEverythingOption);
  return defs.match(svg).captured();
}

// The file's text with its links made local. What they lead to is added to `borrowed`, each file once.
QString withLocalLinks(const QString& path, QStringList& files, QString& borrowed) {
  static const QRegularExpression link(R"re(href="([^"#]+)#([^"]+)")re");
  // Listed before its links are followed, so files that link to each other do not recurse for
  // ever.
  files << path;
  QString svg = readText(path);
  for (const QRegularExpressionMatch& match : link.globalMatch(svg)) {
    const QString other = QDir::cleanPath(QFileInfo(path).dir().filePath(match.captured(1)));
    if (!files.contains(other)) {
      const QString parts = withLocalLinks(other, files, borrowed);
      borrowed += definitionsOf(parts);
    }
    if (!borrowed.contains("id=\"" + match.captured(2) + '"')) {
      throw std::runtime_error(("no part \"" + match.captured(2) + "\" in " + other).toStdString());
    }
  }
  return svg.replace(link, R"(href="#\2")");
}

}  // namespace

Drawing readDrawing(const QString& path) {
  Drawing drawing;
  QString borrowed;
  QString svg = withLocalLinks(path, drawing.files, borrowed);
  svg.insert(svg.indexOf('>', svg.indexOf("<svg")) + 1, borrowed);
  drawing.svg = svg.toUtf8();
  return drawing;
}

}  // namespace rovido::render
