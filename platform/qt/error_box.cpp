#include "platform/qt/error_box.hpp"

#include <QLabel>
#include <QMessageBox>

namespace platform {

namespace {

// The widest word, in average characters: well inside the width Qt gives the box's text.
constexpr int kWidestWord = 40;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

QString ShortenedForTheBox(const QString& message) {
  if (message.size() <= kLongestMessageShown) return message;
  qsizetype head = kLongestMessageShown / 2;
  qsizetype tail_start = message.size() - kLongestMessageShown / 2;
  if (message.at(head - 1).isHighSurrogate()) --head;  // keep surrogate pairs whole
  if (message.at(tail_start).isLowSurrogate()) ++tail_start;
  return message.first(head) + kEllipsis + message.sliced(tail_start);
}

// A message ends with a full stop in the box unless it already ends in a character that sorts at
// or before "."; this is what a screen reader reads.
QString ErrorBoxText(const QString& message) {
  QString text = message;
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return ShortenedForTheBox(text);
}

// Characters that would break the sentence into lines or hide text, as visible stand-ins: control
// characters as their pictures (a line feed as "␊"), the line and paragraph separators as "␤" and
// "¶". Qt's elision takes one of the controls, U+009C, for the separator of alternative texts and
// shows only the first; none reaches it.
QString WithVisibleControls(QString text) {
  for (QChar& c : text) {
    const char16_t code = c.unicode();
    if (code < 0x20) {
      c = QChar(0x2400 + code);  // the Control Pictures block, in the same order
    } else if (code == 0x7F) {
      c = QChar(0x2421);
    } else if (code >= 0x80 && code < 0xA0) {
      c = QChar(QChar::ReplacementCharacter);
    } else if (code == 0x2028) {
      c = QChar(0x2424);
    } else if (code == 0x2029) {
      c = QChar(0x00B6);
    }
  }
  return text;
}

// Directional isolates opened inside the quoted text are closed inside it, and a closing mark with
// nothing to close is left out: either would end the isolate around the quoted text early.
// Embeddings and overrides need nothing: the end of the isolate ends them.
QString WithBalancedIsolates(const QString& text) {
  QString balanced;
  balanced.reserve(text.size());
  int open = 0;
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code >= 0x2066 && code <= 0x2068) {
      ++open;
    } else if (c == kPopDirectionalIsolate) {
      if (open == 0) continue;
      --open;
    }
    balanced += c;
  }
  return balanced + QString(open, kPopDirectionalIsolate);
}

// A word too wide for the box keeps its beginning and its end, with "…" between, so that the box
// can wrap the text between its words.
QString WithWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
  QStringList words = text.split(QLatin1Char(' '));  // the blanks stay as they were
  for (QString& word : words) {
    word = metrics.elidedText(word, Qt::ElideMiddle, room);
  }
  return words.join(QLatin1Char(' '));
}

// The text as the box shows it. What stands between the first and the last single quote is the
// quoted text, which the messages take from the user: at most kMostQuotedLines lines of it, and
// isolated (U+2068 ... U+2069), so that no character in it can turn the sentence around it.
QString ShownInTheBox(const QString& text, const QFontMetrics& metrics) {
  const int room = metrics.averageCharWidth() * kWidestWord;
  const qsizetype open = text.indexOf(QLatin1Char('\''));
  const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
  if (open < 0 || close <= open) return WithWordsThatFit(WithVisibleControls(text), metrics, room);
  QString quoted = WithVisibleControls(text.sliced(open + 1, close - open - 1));
  quoted = metrics.elidedText(quoted, Qt::ElideMiddle, kMostQuotedLines * room);
  quoted = WithBalancedIsolates(WithWordsThatFit(quoted, metrics, room));
  return WithVisibleControls(text.first(open + 1)) + kFirstStrongIsolate + quoted +
         kPopDirectionalIsolate + WithVisibleControls(text.sliced(close));
}

// The box's rich text: characters exactly as given, blanks kept, laid out left to right as the
// English sentence it is.
QString LeftToRight(const QString& text) {
  return QStringLiteral("<p dir=\"ltr\" style=\"white-space: pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace

void ShowErrorBox(const QString& title, const QString& message, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
  const QString text = ErrorBoxText(message);
  const QString shown = LeftToRight(ShownInTheBox(text, box.fontMetrics()));
  box.setTextFormat(Qt::RichText);
  box.setText(shown);
  // A screen reader reads the message itself, without the stand-ins and marks added for the eye.
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == shown) label->setAccessibleName(text);
  }
  box.exec();
}

}  // namespace platform
