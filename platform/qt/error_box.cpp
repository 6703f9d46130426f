// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/error_box.hpp"

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace platform {

namespace {

// A longer message keeps its beginning and its end, which say what failed and why.
constexpr qsizetype kLongestMessageShown = 600;

// Of a quoted text (a paste), the most lines and the widest word in average characters shown.
constexpr int kMostQuotedLines = 6;
constexpr int kWidestWord = 40;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// What a screen reader reads: the message with a full stop, cut between characters as seen.
QString ErrorBoxText(const QString& message) {
  QString text = message;
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  if (text.size() <= kLongestMessageShown) return text;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  characters.setPosition(kLongestMessageShown / 2);
  const qsizetype head =
      characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
  characters.setPosition(text.size() - kLongestMessageShown / 2);
  const qsizetype tail_start =
      characters.isAtBoundary() ? characters.position() : characters.toNextBoundary();
  return text.first(head) + kEllipsis + text.sliced(tail_start);
}

// Characters that would break the sentence into lines, turn it around or hide in it (Qt's rich text
// takes noncharacters, and its elision U+009C, for its own), as stand-ins Debian's fonts draw.
QString WithVisibleStandIns(QString text) {
  static const QRegularExpression line_breaks(QStringLiteral("[\\n\\r\\x{85}\\x{2028}\\x{2029}]"));
  static const QRegularExpression invisible(QStringLiteral(
      "(?!(?<=\\p{ExtPict}|\\p{ExtPict}\\x{FE0F}|\\p{EMod})\\x{200D}(?=\\p{ExtPict}))"
      "(?!(?<=\\p{ExtPict})\\x{FE0F})"
      "[\\p{Cc}\\p{Cf}\\p{DI}\\p{NChar}]"));
  text.replace(line_breaks, QString(QChar(0x21B5)));
  text.replace(QLatin1Char('\t'), QChar(0x2192));
  return text.replace(invisible, QString(QChar::ReplacementCharacter));
}

// A word too wide for the box keeps its beginning and its end, so that the box wraps between words.
QString WithWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
  QStringList words = text.split(QLatin1Char(' '));  // the blanks stay as they were
  for (QString& word : words) {
    word = metrics.elidedText(word, Qt::ElideMiddle, room);
  }
  return words.join(QLatin1Char(' '));
}

// At most kMostQuotedLines lines: the first and the last, with "…" on a line between them.
QString WithinLines(const QString& text, const QFont& font, int room) {
  QTextLayout layout(text, font);
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(wrapping);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(room);
  }
  layout.endLayout();
  const int lines = layout.lineCount();
  if (lines <= kMostQuotedLines) return text;
  const int head_lines = kMostQuotedLines / 2;
  const int tail_lines = kMostQuotedLines - head_lines - 1;
  return text.first(layout.lineAt(head_lines).textStart()) + kEllipsis +
         text.sliced(layout.lineAt(lines - tail_lines).textStart());
}

// The quoted text (the user's) isolated, so that no right-to-left letter turns the sentence.
QString ShownInTheBox(const QString& message, const QFont& font) {
  const QFontMetrics metrics(font);
  const int room = metrics.averageCharWidth() * kWidestWord;
  const QString text = WithVisibleStandIns(message);
  const qsizetype open = text.indexOf(QLatin1Char('\''));
  const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
  if (open < 0 || close <= open) return WithWordsThatFit(text, metrics, room);
  QString quoted = text.sliced(open + 1, close - open - 1);
  quoted = WithinLines(WithWordsThatFit(quoted, metrics, room), font, room);
  return text.first(open + 1) + kFirstStrongIsolate + quoted + kPopDirectionalIsolate +
         text.sliced(close);
}

}  // namespace

void ShowErrorBox(const QString& title, const QString& message, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  // Plasma's own dialog (Qt 6.11) would show the text unshaped, and leave this box on the bus.
  box.setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
  box.setLayoutDirection(QLocale().textDirection());
  const QString text = ErrorBoxText(message);
  const QString shown = QStringLiteral("<p dir=\"ltr\" style=\"white-space: pre-wrap\">") +
                        ShownInTheBox(text, box.font()).toHtmlEscaped() + QStringLiteral("</p>");
  box.setTextFormat(Qt::RichText);
  box.setText(shown);
  // Orca 51 reads a message only from a label that takes no focus; Ctrl+C copies it all the same.
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setAccessibleName(text);
  box.exec();
}

}  // namespace platform
