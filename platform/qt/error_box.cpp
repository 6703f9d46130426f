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

// A box can show a few lines, not a megabyte: a longer message keeps its beginning and its end,
// which say what failed and why, and loses its middle (a pasted text, for instance) to one "…".
constexpr qsizetype kLongestMessageShown = 600;

// What the box shows of a quoted text (a paste, say): at most this many lines' worth, its middle
// given up to one "…", and no word wider than the box. Enough to recognise the text; never a box
// taller than a small screen.
constexpr int kMostQuotedLines = 6;

// The widest word, in average characters: well inside the width Qt gives the box's text.
constexpr int kWidestWord = 40;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// What a screen reader reads: the message, ending with a full stop unless it already ends in a
// character that sorts at or before "."; a long one cut down to its beginning and its end, between
// characters as the user sees them (an accented letter, an emoji sequence, a flag stay whole).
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

// Characters that would break the sentence into lines, turn it around or hide in it, as visible
// stand-ins that Debian's default fonts draw: a line break of any kind as "↵", a tab as "→", and
// as "�" any other control or format character and every character Unicode leaves undrawn
// (directional marks, zero-width spaces, byte order marks, variation selectors, the combining
// grapheme joiner) or reserves (noncharacters, which Qt's rich text takes for its own paragraph
// marks). Inside an emoji sequence, the joiner and the emoji selector stay: it draws as one emoji.
// Qt's elision takes one of the controls, U+009C, for the separator of alternative texts and shows
// only the first; none reaches it.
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

// A word too wide for the box keeps its beginning and its end, with "…" between, so that the box
// can wrap the text between its words.
QString WithWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
  QStringList words = text.split(QLatin1Char(' '));  // the blanks stay as they were
  for (QString& word : words) {
    word = metrics.elidedText(word, Qt::ElideMiddle, room);
  }
  return words.join(QLatin1Char(' '));
}

// At most kMostQuotedLines lines as wide as the room, whatever the width of their letters: where
// there are more, the first lines and the last, with "…" between them on a line of its own. Qt
// ends lines between characters as the user sees them.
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

// The text as the box shows it. What stands between the first and the last single quote is the
// quoted text, which the messages take from the user: it is isolated (U+2068 ... U+2069), so that
// no letter of a right-to-left script in it turns the sentence around it.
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
  // A platform theme's own message dialog (Plasma's with Qt 6.11) would show the text unshaped,
  // and leave this box on the accessibility bus, hidden, beside it.
  box.setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
  box.setLayoutDirection(QLocale().textDirection());
  const QString text = ErrorBoxText(message);
  // Rich text, for the characters exactly as given, blanks kept, left to right as the English
  // sentence it is.
  const QString shown = QStringLiteral("<p dir=\"ltr\" style=\"white-space: pre-wrap\">") +
                        ShownInTheBox(text, box.font()).toHtmlEscaped() + QStringLiteral("</p>");
  box.setTextFormat(Qt::RichText);
  box.setText(shown);
  // Orca 51 reads a box's message only from a label that takes no focus, and a message that can be
  // selected with the mouse (as every style of Qt 6 so far has it) takes the focus on a click.
  // Ctrl+C copies the message all the same, as in any Qt box.
  box.setTextInteractionFlags(Qt::NoTextInteraction);
  // A screen reader reads the message itself, without the stand-ins and marks added for the eye.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setAccessibleName(text);
  box.exec();
}

}  // namespace platform
