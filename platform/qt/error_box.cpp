#include "platform/qt/error_box.hpp"

#include <QLabel>
#include <QLocale>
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

// Characters that would break the sentence into lines, turn it around or hide in it, as visible
// stand-ins that Debian's default fonts draw: a line break of any kind as "↵", a tab as "→", and
// any other control or format character (directional marks, zero-width spaces, byte order marks) as
// "�". Qt's elision takes one of the controls, U+009C, for the separator of alternative texts
// and shows only the first; none reaches it.
char32_t StandIn(char32_t c) {
  if (c == '\n' || c == '\r' || c == 0x85 || c == QChar::LineSeparator ||
      c == QChar::ParagraphSeparator) {
    return 0x21B5;
  }
  if (c == '\t') return 0x2192;
  const auto category = QChar::category(c);
  if (category == QChar::Other_Control || category == QChar::Other_Format) {
    return QChar::ReplacementCharacter;
  }
  return c;
}

QString WithVisibleStandIns(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text.at(i).unicode();
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      ++i;
    }
    shown.append(QChar::fromUcs4(StandIn(c)));
  }
  return shown;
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
// isolated (U+2068 ... U+2069), so that no letter of a right-to-left script in it turns the
// sentence around it.
QString ShownInTheBox(const QString& text, const QFontMetrics& metrics) {
  const int room = metrics.averageCharWidth() * kWidestWord;
  const qsizetype open = text.indexOf(QLatin1Char('\''));
  const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
  if (open < 0 || close <= open) return WithWordsThatFit(WithVisibleStandIns(text), metrics, room);
  QString quoted = WithVisibleStandIns(text.sliced(open + 1, close - open - 1));
  quoted = metrics.elidedText(quoted, Qt::ElideMiddle, kMostQuotedLines * room);
  quoted = WithWordsThatFit(quoted, metrics, room);
  return WithVisibleStandIns(text.first(open + 1)) + kFirstStrongIsolate + quoted +
         kPopDirectionalIsolate + WithVisibleStandIns(text.sliced(close));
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
  box.setLayoutDirection(QLocale().textDirection());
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
