// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Failures in event handlers reach the user in the default error box, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <stdexcept>
#include <string_view>

#include "platform/application.hpp"
#include "platform/qt/error_box.hpp"
#include "window_driver.hpp"

namespace platform {
namespace {

// What a box shows at most, as decided: 600 characters of a message (its two ends), six lines of a
// quoted text; enough to recognise it, never a box taller than a small screen.
constexpr qsizetype kMostCharactersShown = 600;
constexpr int kMostLinesOfAQuote = 6;

std::optional<ErrorBox> BoxForHandlerThrowing(const std::function<void()>& raise) {
  return RunAndCloseErrorBox([&] { CallHandler([&](TObject*) { raise(); }, nullptr); });
}

TEST(ErrorBox, ShowsTheMessageWithAFullStopAfterCharactersThatSortAfterIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Failed to set calendar date or time", "Failed to set calendar date or time."},
      {"'18/4/-1' is not a valid date", "'18/4/-1' is not a valid date."},
      {"Ends with a full stop.", "Ends with a full stop."},
      {"Ends with a bang!", "Ends with a bang!"},  // '!' sorts before '.'
      {"Ends with a dash-", "Ends with a dash-"},  // so does '-'
      {"Ends with a slash/", "Ends with a slash/."},
      {"Ends in Año", "Ends in Año."},
      {"", ""},
      {"<b>%s%n%1</b>", "<b>%s%n%1</b>."},  // shown as typed, never as markup or a format
  };
  for (const auto& [message, shown] : cases) {
    const std::optional<ErrorBox> box =
        BoxForHandlerThrowing([message = message] { throw Exception(message); });
    ASSERT_TRUE(box.has_value()) << message;
    EXPECT_EQ(box->text, QString::fromUtf8(shown));
  }
}

constexpr const char* kNotAnInteger = "' is not a valid integer value";

std::string Quoting(std::string_view quoted) {
  return std::string(1, '\'').append(quoted).append(kNotAnInteger);
}

TEST(ErrorBox, AManyLinePasteTakesAFewLinesOnScreenAndIsReadWhole) {
  std::string column_of_years;  // as copied from a web page
  for (int year = 1980; year <= 2050; ++year) {
    column_of_years += "A\xC3\xB1o " + std::to_string(year) + "\n";
  }
  std::string ones;
  for (int i = 0; i < 100; ++i) {
    ones += "1 \n";
  }
  std::string noncharacters;  // U+FDD0, which Qt's rich text would take for paragraph marks
  std::string wide_words;     // words of three of the widest glyphs there are, U+FDFD
  for (int i = 0; i < 2000; ++i) {
    noncharacters += "\xEF\xB7\x90";
    wide_words += "\xEF\xB7\xBD\xEF\xB7\xBD\xEF\xB7\xBD ";
  }
  for (const std::string& pasted :
       {column_of_years, ones, std::string(2000, '\n'), noncharacters, wide_words}) {
    const std::string message = Quoting(pasted);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->text_fits);
    EXPECT_LE(box->lines, kMostLinesOfAQuote + 2) << "the quoted text, and the sentence around it";
    EXPECT_FALSE(box->shown.contains(QLatin1Char('\n')));
    EXPECT_TRUE(box->shown.contains(QChar(0x2026))) << "the middle given up, visibly";
    EXPECT_TRUE(box->text.startsWith(QString::fromStdString(message).first(6)));
    EXPECT_TRUE(box->text.endsWith(QString::fromLatin1(kNotAnInteger) + "."));
    EXPECT_TRUE(box->reads_in_order);
  }
}

// Whatever script the quoted text is in, and whatever directional controls it holds, they stay
// inside the quotes: the sentence reads left to right, and is read whole.
TEST(ErrorBox, ReadsLeftToRightWhateverTheQuotedTextHolds) {
  const struct {
    const char* name;
    const char* quoted;
  } cases[] = {
      {"Latin", "abc"},
      {"Hebrew", "\u05E9\u05E0\u05D4"},
      {"Arabic, then digits", "\u0633\u0646\u0629 2024"},
      {"right-to-left mark", "\u200F2029"},
      {"right-to-left override", "\u202E2024"},
      {"right-to-left embedding", "\u202Babc 2024"},
      {"right-to-left isolate, never closed", "\u20672024 abc"},
      {"closing isolate, unmatched", "2024\u2069 abc"},
  };
  for (const auto& [name, quoted] : cases) {
    const std::string message = Quoting(quoted);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value()) << name;
    EXPECT_TRUE(box->left_to_right) << name;
    EXPECT_TRUE(box->reads_in_order) << name;
    EXPECT_EQ(box->text, QString::fromStdString(message + ".")) << name << ": read whole";
  }
}

QString FromUcs4(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Every character that would hide in the quoted text, break it or move it shows as a stand-in that
// the box's font draws, so that the user sees why a text that looks like a good year is refused; no
// text around it is lost (Qt's elision would take U+009C for a separator of alternative texts and
// drop what follows, Qt's rich text U+FDD0 for a paragraph mark); a screen reader reads the text as
// it is. An emoji sequence keeps its joiners and selectors: it draws as one emoji.
TEST(ErrorBox, EveryCharacterShowsAndIsReadAsItIs) {
  using namespace std::string_view_literals;
  const struct {
    const char* name;
    std::u32string_view quoted;
    std::u32string_view shown;  // between the quotes, as the box shows it
  } cases[] = {
      {"line feed", U"abc\ndef", U"abc\u21B5def"},
      {"carriage return", U"abc\rdef", U"abc\u21B5def"},
      {"next line", U"abc\u0085def", U"abc\u21B5def"},
      {"line separator", U"abc\u2028def", U"abc\u21B5def"},
      {"paragraph separator", U"abc\u2029def", U"abc\u21B5def"},
      {"tab", U"abc\tdef", U"abc\u2192def"},
      {"null",
       U"20\0"
       U"24"sv,
       U"20\uFFFD24"},
      {"escape",
       U"20\x1B"
       U"24",
       U"20\uFFFD24"},
      {"delete",
       U"20\x7F"
       U"24",
       U"20\uFFFD24"},
      {"string terminator", U"abc\u009Cdef", U"abc\uFFFDdef"},
      {"soft hyphen", U"20\u00AD24", U"20\uFFFD24"},
      {"combining grapheme joiner", U"20\u034F24", U"20\uFFFD24"},
      {"Arabic letter mark", U"20\u061C24", U"20\uFFFD24"},
      {"Hangul filler", U"20\u316424", U"20\uFFFD24"},
      {"Mongolian variation selector", U"20\u180B24", U"20\uFFFD24"},
      {"zero-width space", U"20\u200B24", U"20\uFFFD24"},
      {"zero-width non-joiner", U"20\u200C24", U"20\uFFFD24"},
      {"zero-width joiner between digits", U"20\u200D24", U"20\uFFFD24"},
      {"left-to-right mark", U"20\u200E24", U"20\uFFFD24"},
      {"right-to-left mark", U"20\u200F24", U"20\uFFFD24"},
      {"left-to-right embedding", U"20\u202A24", U"20\uFFFD24"},
      {"right-to-left override", U"20\u202E24", U"20\uFFFD24"},
      {"word joiner", U"20\u206024", U"20\uFFFD24"},
      {"left-to-right isolate", U"20\u206624", U"20\uFFFD24"},
      {"pop directional isolate", U"20\u206924", U"20\uFFFD24"},
      {"nominal digit shapes", U"20\u206F24", U"20\uFFFD24"},
      {"emoji selector after a digit", U"2024\uFE0F", U"2024\uFFFD"},
      {"byte order mark", U"20\uFEFF24", U"20\uFFFD24"},
      {"variation selector supplement", U"2024\U000E0100", U"2024\uFFFD"},
      {"language tag", U"20\U000E000124", U"20\uFFFD24"},
      {"noncharacter U+FDD0", U"20\uFDD024", U"20\uFFFD24"},
      {"noncharacter U+FDEF", U"20\uFDEF24", U"20\uFFFD24"},
      {"noncharacter U+FFFE", U"20\uFFFE24", U"20\uFFFD24"},
      {"noncharacter U+1FFFF", U"20\U0001FFFF24", U"20\uFFFD24"},
      {"family of three", U"\U0001F468\u200D\U0001F469\u200D\U0001F467",
       U"\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"heart on fire", U"\u2764\uFE0F\u200D\U0001F525", U"\u2764\uFE0F\u200D\U0001F525"},
      {"technologist, skin tone", U"\U0001F469\U0001F3FD\u200D\U0001F4BB",
       U"\U0001F469\U0001F3FD\u200D\U0001F4BB"},
  };
  for (const auto& [name, quoted, shown] : cases) {
    SCOPED_TRACE(name);
    const QString message =
        QLatin1Char('\'') + FromUcs4(quoted) + QString::fromLatin1(kNotAnInteger);
    const std::optional<ErrorBox> box =
        BoxForHandlerThrowing([&] { throw Exception(message.toStdString()); });
    ASSERT_TRUE(box.has_value());
    QString shown_quoted = box->shown.section(QLatin1Char('\''), 1, 1);
    ASSERT_TRUE(shown_quoted.startsWith(QChar(0x2068)) && shown_quoted.endsWith(QChar(0x2069)));
    shown_quoted = shown_quoted.sliced(1).chopped(1);  // the isolates around it
    EXPECT_EQ(shown_quoted, FromUcs4(shown));
    EXPECT_EQ(box->lines, 1);
    EXPECT_EQ(box->text, message + QLatin1Char('.')) << "read as it is";
    for (const char32_t stand_in : {U'\u21B5', U'\u2192', U'\uFFFD'}) {
      if (shown.find(stand_in) == shown.npos || quoted.find(stand_in) != quoted.npos) continue;
      // The box's font, or a face Qt falls back to for it, as on a desktop whose sans serif is
      // Noto Sans (no arrows), drawn from DejaVu Sans.
      EXPECT_TRUE(QFontMetrics(box->font).inFontUcs4(stand_in))
          << box->font.family().toStdString() << " draws no U+" << std::hex
          << static_cast<unsigned>(stand_in) << ", nor a face Qt falls back to";
    }
  }
}

bool IsBetweenCharactersAsSeen(const QString& text, qsizetype position) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  characters.setPosition(position);
  return characters.isAtBoundary();
}

// A long message keeps its beginning and its end, with "…" where its middle was given up: cut
// between characters as the user sees them (no letter loses its accent, no flag is split into two
// letters), read whole by a screen reader within its bound, and shown whole within the box and the
// screen, however long the quoted text and whatever its words.
TEST(ErrorBox, ShortensALongMessageInTheMiddleBetweenCharactersAsSeen) {
  const QString words = QStringLiteral("palabra ").repeated(200);
  const QString digits(700, QLatin1Char('7'));
  const struct {
    const char* what;
    QString quoted;
  } cases[] = {
      {"700 digits", digits},
      {"a paste of 100,000 digits", QString(100'000, QLatin1Char('9'))},
      {"words, digits and words", words + digits + QLatin1Char(' ') + words},
      {"a digit, then words", QLatin1Char('1') + words},
      {"e and a combining acute accent", QStringLiteral(u"e\u0301").repeated(2000)},
      {"a letter, then e and accents", QStringLiteral(u"xe\u0301").repeated(1000)},
      {"flags of Spain", FromUcs4(U"\U0001F1EA\U0001F1F8").repeated(2000)},
      {"a letter, then flags", QLatin1Char('x') + FromUcs4(U"\U0001F1EA\U0001F1F8").repeated(2000)},
      {"families of three", FromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467").repeated(2000)},
  };
  for (const auto& [what, quoted] : cases) {
    SCOPED_TRACE(what);
    const QString message = QLatin1Char('\'') + quoted + QString::fromLatin1(kNotAnInteger);
    const std::optional<ErrorBox> box =
        BoxForHandlerThrowing([&] { throw Exception(message.toStdString()); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->text_fits);
    EXPECT_LE(box->text.size(), kMostCharactersShown + 1);  // both ends and the "…"
    ASSERT_EQ(box->text.count(QChar(0x2026)), 1) << box->text.toStdString();
    const QString head = box->text.section(QChar(0x2026), 0, 0);
    const QString tail = box->text.section(QChar(0x2026), 1);
    const QString whole = message + QLatin1Char('.');
    EXPECT_TRUE(whole.startsWith(head) && IsBetweenCharactersAsSeen(whole, head.size()));
    EXPECT_TRUE(whole.endsWith(tail) &&
                IsBetweenCharactersAsSeen(whole, whole.size() - tail.size()));
    EXPECT_TRUE(tail.endsWith(QString::fromLatin1(kNotAnInteger) + QLatin1Char('.')));
  }
}

// The message takes no focus from a click, so that Orca reads it.
TEST(ErrorBox, HasTheApplicationTitleTheErrorIconOneOkButtonAndATextThatTakesNoFocus) {
  const String title_before = Application->Title();
  Application->SetTitle("Título");
  const std::optional<ErrorBox> box =
      BoxForHandlerThrowing([] { throw EConvertError("'x' is not a valid integer value"); });
  Application->SetTitle(title_before);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->title, QString::fromUtf8("Título"));
  EXPECT_EQ(box->icon, QMessageBox::Critical);
  EXPECT_EQ(box->buttons, 1);
  EXPECT_FALSE(box->text_takes_focus);
}

TEST(ErrorBox, ReportsFailuresThatAreNotThePlatformsOwn) {
  const std::optional<ErrorBox> standard =
      BoxForHandlerThrowing([] { throw std::out_of_range("index out of range"); });
  ASSERT_TRUE(standard.has_value());
  EXPECT_EQ(standard->text, "index out of range.");
  const std::optional<ErrorBox> unknown = BoxForHandlerThrowing([] { throw 42; });
  ASSERT_TRUE(unknown.has_value());
  EXPECT_EQ(unknown->text, "Unknown failure.");
}

TEST(ErrorBox, NothingIsShownWhenTheHandlerSucceedsAndEventsGoOnAfterAFailure) {
  int calls = 0;
  EXPECT_FALSE(RunAndCloseErrorBox([&] { CallHandler([&](TObject*) { ++calls; }, nullptr); }));
  EXPECT_TRUE(BoxForHandlerThrowing([] { throw Exception("first"); }));
  EXPECT_FALSE(RunAndCloseErrorBox([&] { CallHandler([&](TObject*) { ++calls; }, nullptr); }));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace platform
