#include "platform/qt/error_box.hpp"

#include <QMessageBox>

namespace platform {

namespace {

constexpr int kWidestWord = 40;  // in average characters

QString ShortenedForTheBox(const QString& message) {
  if (message.size() <= kLongestMessageShown) return message;
  qsizetype head = kLongestMessageShown / 2;
  qsizetype tail_start = message.size() - kLongestMessageShown / 2;
  if (message.at(head - 1).isHighSurrogate()) --head;  // keep surrogate pairs whole
  if (message.at(tail_start).isLowSurrogate()) ++tail_start;
  return message.first(head) + QChar(0x2026) + message.sliced(tail_start);
}

// A word too wide for the box keeps its beginning and its end, with "…" between (Qt's middle
// elision), so that the box can wrap the message between its words and show all of it.
QString WithWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
  QStringList words = text.split(QLatin1Char(' '));  // the blanks stay as they were
  for (QString& word : words) {
    word = metrics.elidedText(word, Qt::ElideMiddle, room);
  }
  return words.join(QLatin1Char(' '));
}

// A message ends with a full stop in the box unless it already ends in a character that sorts at
// or before ".".
QString ErrorBoxText(const QString& message) {
  QString text = message;
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return ShortenedForTheBox(text);
}

// The message as the box's rich text: characters exactly as they are, blanks kept, and read left
// to right as the English sentence it is, whatever script the quoted text is in. As plain text, a
// quoted text that begins right to left would turn the whole sentence around.
QString LeftToRight(const QString& text) {
  return QStringLiteral("<p dir=\"ltr\" style=\"white-space: pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace

void ShowErrorBox(const QString& title, const QString& message, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
  // The box wraps its text between words, at a width of Qt's choosing; a word wider than forty
  // average characters (well inside that width on any screen) is narrowed to fit.
  const int room = box.fontMetrics().averageCharWidth() * kWidestWord;
  box.setTextFormat(Qt::RichText);
  box.setText(LeftToRight(WithWordsThatFit(ErrorBoxText(message), box.fontMetrics(), room)));
  box.exec();
}

}  // namespace platform
