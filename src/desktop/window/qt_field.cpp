/*
 * Wraps Qt's own editors as a NativeField on the surface. newQtField() picks the editor with one
 * line or with many, and both offer the same contents(), cursorAt() and replaceAll() to the
 * QtField template. The editors' signals report editing and submitting, while an event filter in
 * QtField reports the beginning and the end and keeps the syllable being composed. Text set by the
 * owner is not reported back to it.
 */
#include "desktop/window/qt_field.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "desktop/qt_fonts.h"
#include "desktop/qt_values.h"
#include "desktop/window/surface_child.h"

namespace rovido::desktop {
namespace {

// The hints add up: an email field without correction asks for no prediction, no automatic
// capitals and the characters of an address.
Qt::InputMethodHints hintsOf(const FieldOptions& options) {
  Qt::InputMethodHints hints =
      options.corrects ? Qt::ImhNone : Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  switch (options.inputType) {
    case InputType::standard: return hints;
    case InputType::number: return hints | Qt::ImhDigitsOnly;
    case InputType::decimal: return hints | Qt::ImhFormattedNumbersOnly;
    case InputType::phone: return hints | Qt::ImhDialableCharactersOnly;
    case InputType::url: return hints | Qt::ImhUrlCharactersOnly;
    case InputType::email: return hints | Qt::ImhEmailCharactersOnly;
  }
  return hints;
}

// The two editors, as far as a field needs them to be alike.
struct LineEditor final : QLineEdit {
  LineEditor(QWidget* parent, const FieldOptions& options, const Callback<InputPhase>& listener)
      : QLineEdit(parent) {
    // options.align is the index into this table, so the order here must match the order of its
    // enum.
    constexpr Qt::AlignmentFlag alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    setFrame(false);
    setAlignment(alignments[static_cast<int>(options.align)] | Qt::AlignVCenter);
    if (options.isSecure) {
      setEchoMode(Password);
      // A bullet: the default circle is as large as a Hangul syllable.
      setStyleSheet("background: transparent; lineedit-password-character: 8226");
    }
    connect(this, &QLineEdit::textChanged, [listener] { listener(InputPhase::editing); });
    connect(this, &QLineEdit::returnPressed, [listener] { listener(InputPhase::submitted); });
  }
  // The return key of an on-screen keyboard reads "done".
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    return query == Qt::ImEnterKeyType ? QVariant(Qt::EnterKeyDone) : QLineEdit::inputMethodQuery(query);
  }
  QString contents() const { return text(); }
  int cursorAt() const { return cursorPosition(); }
  void replaceAll(const QString& text) { setText(text); }
};

struct BoxEditor final : QPlainTextEdit {
  // This editor never reports a submission, because Return starts a new line in it.
  BoxEditor(QWidget* parent, const FieldOptions& /*options*/, const Callback<InputPhase>& listener)
      : QPlainTextEdit(parent) {
    setFrameShape(NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QPlainTextEdit::textChanged, [listener] { listener(InputPhase::editing); });
  }
  QString contents() const { return toPlainText(); }
  int cursorAt() const { return textCursor().position(); }
  void replaceAll(const QString& text) {
    setPlainText(text);
    // setPlainText() leaves the cursor at the start, whereas QLineEdit's setText() puts it at the
    // end. Moving it makes the two editors behave alike.
    moveCursor(QTextCursor::End);
  }
};

template <class Editor>
class QtField final : public SurfaceChild<NativeField>, private QObject {
 public:
  QtField(Surface& surface, const QtFonts& fonts, const FieldOptions& options, Callback<InputPhase> listener)
      : SurfaceChild(surface),
        fonts_(fonts),
        font_(options.font),
        listener_(std::move(listener)),
        editor_(&surface, options, listener_) {
    QPalette palette = editor_.palette();
    palette.setColor(QPalette::Base, options.hasBackground ? Qt::white : Qt::transparent);
    palette.setColor(QPalette::Text, toQt(options.color));
    palette.setColor(QPalette::PlaceholderText, toQt(options.color.withAlpha(0.4)));
    editor_.setPalette(palette);
    editor_.setPlaceholderText(toQt(options.placeholder));
    // A password editor already carries hints of its own, set along with its echo mode. Adding to
    // them keeps its text hidden from the input method's suggestions.
    editor_.setInputMethodHints(editor_.inputMethodHints() | hintsOf(options));
    editor_.setFocusPolicy(Qt::StrongFocus);
    editor_.installEventFilter(this);
    adopt();
  }
  // composing_ is destroyed before editor_, so the events of a dying editor must no longer reach
  // the filter that writes to it.
  ~QtField() override { editor_.removeEventFilter(this); }

  // The syllable still being composed is read along, not committed: that would cut it off at every keystroke
  // of a field whose owner reads as the user types.
  std::string text() const override {
    // With "ab" in the editor, the cursor after the "a" and "x" being composed, this gives "axb".
    return editor_.contents().insert(editor_.cursorAt(), composing_).toStdString();
  }

  void setText(const std::string& text) override {
    // The editor's signals are held back, so the listener does not hear of a change its owner
    // made.
    const QSignalBlocker quiet(editor_);
    if (editor_.hasFocus()) QGuiApplication::inputMethod()->reset();
    QInputMethodEvent dropComposition;
    // The empty event clears the composition in the editor and, through the filter, composing_
    // too. Otherwise text() would put the old syllable into the new text.
    if (!composing_.isEmpty()) QCoreApplication::sendEvent(&editor_, &dropComposition);
    editor_.replaceAll(toQt(text));
  }

  void focus() override {
    if (editor_.isVisible()) surface_.giveFocus(editor_);
  }

 private:
  QWidget& widget() override { return editor_; }
  // Font sizes are in content units: size 16 at a unit of 1.5 is asked for as 24.
  void rescale() override { editor_.setFont(fonts_.qtFont(font_.face, font_.size * surface_.unit())); }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::InputMethod) {
      composing_ = static_cast<QInputMethodEvent*>(event)->preeditString();
    }
    // Coming back from another window brings a second FocusIn, but editing_ is still true then, so
    // the beginning is reported once for each editing.
    if (event->type() == QEvent::FocusIn && !std::exchange(editing_, true)) listener_(InputPhase::began);
    if (event->type() == QEvent::FocusOut) {
      // A look at another window, or at a menu, does not end the editing.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool away = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                        reason == Qt::MenuBarFocusReason;
      if (!away && std::exchange(editing_, false)) listener_(InputPhase::ended);
    }
    // The filter only watches; returning true would keep the event from the editor.
    return false;
  }

  const QtFonts& fonts_;
  Font font_;
  // listener_ must stay declared before editor_, whose constructor copies it.
  Callback<InputPhase> listener_;
  Editor editor_;
  QString composing_;
  bool editing_ = false;
};

}  // namespace

std::unique_ptr<NativeField> newQtField(Surface& surface, const QtFonts& fonts, const FieldOptions& options,
                                        Callback<InputPhase> listener) {
  if (options.multiLine) {
    return std::make_unique<QtField<BoxEditor>>(surface, fonts, options, std::move(listener));
  }
  return std::make_unique<QtField<LineEditor>>(surface, fonts, options, std::move(listener));
}

}  // namespace rovido::desktop
