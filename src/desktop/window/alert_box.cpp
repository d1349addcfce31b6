/*
 * Lays a card with a title, a message and buttons over a sheet that dims the surface, and reports
 * the index of the chosen button. The constructor fills the card's column, and fit() then sizes it
 * by the surface's unit, now and at each rescale. A click or Return passes through answer(), which
 * closes the box before it calls the listener; dismiss() closes it with no answer. Both check
 * alive() first, because the box outlives its closing until the event loop deletes it.
 */
#include "desktop/window/alert_box.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "desktop/qt_fonts.h"
#include "desktop/qt_values.h"
#include "desktop/window/surface.h"

namespace rovido::desktop {
namespace {

constexpr double cardWidth = 270;  // content units
// A server may answer with a whole page; the buttons must stay in view.
constexpr int longestText = 400;
constexpr int mostLines = 10;

// Cuts to 400 characters first, then to ten lines: twelve short lines keep the first ten and gain
// an ellipsis, while a text within both limits comes back unchanged.
QString shortened(const std::string& text) {
  const QString whole = toQt(text);
  const QString kept = whole.left(longestText).section('\n', 0, mostLines - 1);
  return kept == whole ? whole : kept + u'…';
}

QString styleOf(bool centred, double unit) {
  // Content units become whole pixels, as a style sheet wants them: at a unit of 1.5, px(13) gives
  // "20px".
  const auto px = [unit](double units) { return QString::number(qRound(units * unit)) + "px"; };
  return "QFrame#card { background: white; border-radius: " + px(centred ? 14 : 20) + "; }" +  //
         "QLabel { color: #505050; font-size: " + px(13) + "; margin: " + px(6) + " " + px(18) + " " +
         px(16) + "; }" + "QLabel#title { color: #202020; font-weight: bold; font-size: " + px(16) +
         "; margin-top: " + px(18) + "; margin-bottom: 0; }" +  //
         "QPushButton { border: none; background: none; font-size: " + px(14) + "; min-height: " + px(44) +
         "; " +
         (centred ? "color: #0a7aff; border-top: 1px solid #dcdcdc; }"
                  : "color: #ff5a39; font-weight: bold; padding: 0 " + px(20) + "; }") +
         "QPushButton:pressed { color: #a0a0a0; }";
}

}  // namespace

AlertBox::AlertBox(Surface& surface, const QtFonts& fonts, Os look, const AlertOptions& options,
                   Callback<int> listener)
    : QWidget(&surface),
      surface_(surface),
      fonts_(fonts),
      centred_(look == Os::iphone),
      listener_(std::move(listener)),
      card_(new QFrame(this)) {
  card_->setObjectName("card");
  auto* column = new QVBoxLayout(card_);
  column->setContentsMargins({});
  column->setSpacing(0);
  addLabel(*column, options.title, "title");
  addLabel(*column, options.message, "message");
  addButtons(*column, options.buttons);

  setAttribute(Qt::WA_NoMousePropagation);
  surface.rescaled.listen(*this, [this] { fit(); });
  fit();
  show();
  surface.alertOpened(*this);
}

void AlertBox::addLabel(QBoxLayout& column, const std::string& text, const char* role) {
  auto* label = new QLabel(shortened(text));
  label->setObjectName(role);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(centred_ ? Qt::AlignHCenter : Qt::AlignLeft);
  label->setIndent(0);
  column.addWidget(label);
}

void AlertBox::addButtons(QBoxLayout& column, const std::vector<std::string>& buttons) {
  auto* row = new QHBoxLayout;
  if (!centred_) row->addStretch();
  for (int index = 0; const std::string& text : buttons) {
    // A single ampersand would vanish from the button and mark a shortcut key. It is doubled after
    // the cut, so the pairs do not count towards the limit.
    auto* button = new QPushButton(shortened(text).replace('&', "&&"));
    button->setFocusPolicy(Qt::NoFocus);
    // The index is copied and raised as each lambda is made, so the buttons hold 0, 1 and so on.
    connect(button, &QPushButton::clicked, this, [this, chosen = index++] { answer(chosen); });
    row->addWidget(button);
  }
  column.addLayout(row);
}

void AlertBox::fit() {
  const double unit = surface_.unit();
  setGeometry(surface_.rect());
  card_->setStyleSheet("* { font-family: '" + fonts_.qtFont(FONT::NORMAL, 1).families().first() + "'; }" +
                       styleOf(centred_, unit));
  // The new style must be applied and the layout's remembered sizes dropped before
  // heightForWidth(), or the card would be measured with the old font and margins.
  card_->ensurePolished();
  card_->layout()->invalidate();
  const int width = qRound(cardWidth * unit);
  card_->setFixedSize(width, std::min(height(), card_->heightForWidth(width)));
  card_->move(rect().center() - card_->rect().center());
}

void AlertBox::dismiss() {
  if (!alive()) return;
  endLifetime();
  surface_.alertClosed(*this);
  hide();
  deleteLater();
}

void AlertBox::answer(int button) {
  if (!alive()) return;
  // The listener may open another alert, so this one is closed first. Deletion is deferred, which
  // keeps listener_ valid for the call.
  dismiss();
  listener_(button);
}

void AlertBox::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 110)); }

// Return answers an alert that leaves no choice.
void AlertBox::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReturn && !event->isAutoRepeat() && findChildren<QPushButton*>().size() == 1) answer(0);
}

}  // namespace rovido::desktop
