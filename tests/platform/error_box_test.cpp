// Failures in event handlers reach the user in the default error box, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRawFont>
#include <stdexcept>

#include "platform/application.hpp"
#include "platform/qt/error_box.hpp"
#include "window_driver.hpp"

namespace platform {
namespace {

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

TEST(ErrorBox, ShortensAVeryLongMessageInTheMiddle) {
  const std::string pasted(100'000, '7');
  const std::optional<ErrorBox> box = BoxForHandlerThrowing(
      [&] { throw Exception("'" + pasted + "' is not a valid integer value"); });
  ASSERT_TRUE(box.has_value());
  EXPECT_LE(box->text.size(), kLongestMessageShown + 1);  // both halves and the "…"
  EXPECT_TRUE(box->text.startsWith("'777"));
  EXPECT_TRUE(box->text.contains(QChar(0x2026)));
  EXPECT_TRUE(box->text.endsWith("777' is not a valid integer value."));
}

constexpr const char* kNotAnInteger = "' is not a valid integer value";

TEST(ErrorBox, ShowsALongTextWholeWithinTheBoxAndTheScreen) {
  const std::string digits(700, '7');
  const std::string pasted(100'000, '9');
  std::string words;
  for (int i = 0; i < 200; ++i)
    words += "palabra ";
  for (const std::string& quoted : {digits, pasted, words + digits + " " + words, "1" + words}) {
    const std::string message = std::string(1, '\'').append(quoted).append(kNotAnInteger);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->text_fits) << quoted.size() << " characters quoted";
    EXPECT_TRUE(box->text.startsWith(QString::fromStdString(message.substr(0, 4))));
    EXPECT_TRUE(box->text.endsWith(QString::fromLatin1(kNotAnInteger) + "."));
    EXPECT_TRUE(box->text.contains(QChar(0x2026)));
  }
}

TEST(ErrorBox, ReadsLeftToRightWhateverScriptTheQuotedTextIsIn) {
  for (const char* quoted : {"abc", "\u05E9\u05E0\u05D4",  // Hebrew
                             "\u0633\u0646\u0629 2024",    // Arabic, then digits
                             "\u200F2029"}) {              // a right-to-left mark
    const std::string message = std::string(1, '\'').append(quoted).append(kNotAnInteger);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, QString::fromStdString(message + "."));  // no character added
    EXPECT_TRUE(box->left_to_right) << message;
  }
}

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
  for (const std::string& pasted : {column_of_years, ones, std::string(2000, '\n')}) {
    const std::string message = Quoting(pasted);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value());
    EXPECT_TRUE(box->text_fits);
    EXPECT_LE(box->lines, kMostQuotedLines + 2) << "the quoted text, and the sentence around it";
    EXPECT_FALSE(box->shown.contains(QLatin1Char('\n')));
    EXPECT_TRUE(box->shown.contains(QChar(0x21B5))) << "the line feeds, shown as ↵";
    EXPECT_TRUE(box->shown.contains(QChar(0x2026))) << "the middle given up, visibly";
    EXPECT_TRUE(box->text.startsWith(QString::fromStdString(message.substr(0, 12))));
    EXPECT_TRUE(box->text.endsWith(QString::fromLatin1(kNotAnInteger) + "."));
    EXPECT_TRUE(box->reads_in_order);
  }
}

// Directional controls inside the quotes stay inside them: the sentence reads left to right.
TEST(ErrorBox, NothingQuotedTurnsTheSentenceAround) {
  const struct {
    const char* name;
    const char* quoted;
  } cases[] = {
      {"right-to-left override", "\u202E2024"},
      {"right-to-left embedding", "\u202Babc 2024"},
      {"right-to-left isolate, never closed", "\u20672024 abc"},
      {"closing isolate, unmatched", "2024\u2069 abc"},
      {"Hebrew", "\u05E9\u05E0\u05D4"},
  };
  for (const auto& [name, quoted] : cases) {
    const std::string message = Quoting(quoted);
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value()) << name;
    EXPECT_TRUE(box->reads_in_order) << name;
    EXPECT_EQ(box->text, QString::fromStdString(message + ".")) << name << ": read whole";
  }
}

// Control characters and separators are shown as visible stand-ins; no text is lost around them
// (Qt's elision would take U+009C for a separator of alternative texts and drop what follows).
TEST(ErrorBox, NoCharacterHidesTheTextAroundIt) {
  const struct {
    const char* name;
    const char* character;
  } cases[] = {
      {"line feed", "\n"},
      {"carriage return", "\r"},
      {"tab", "\t"},
      {"escape", "\x1B"},
      {"delete", "\x7F"},
      {"next line", "\u0085"},
      {"string terminator", "\u009C"},
      {"line separator", "\u2028"},
      {"paragraph separator", "\u2029"},
  };
  for (const auto& [name, character] : cases) {
    const std::string message = Quoting(std::string("abc").append(character).append("def"));
    const std::optional<ErrorBox> box = BoxForHandlerThrowing([&] { throw Exception(message); });
    ASSERT_TRUE(box.has_value()) << name;
    EXPECT_TRUE(box->shown.contains(QStringLiteral("abc"))) << name;
    EXPECT_TRUE(box->shown.contains(QStringLiteral("def"))) << name;
    EXPECT_EQ(box->lines, 1) << name;
    EXPECT_EQ(box->text, QString::fromStdString(message + ".")) << name << ": read whole";
  }
}

// Every character that would hide in the quoted text, or move it, shows as a stand-in that the
// box's font draws: the user sees why a text that looks like a good year is refused.
TEST(ErrorBox, EveryInvisibleCharacterShowsAsAStandInTheBoxsFontDraws) {
  const char32_t invisible[] = {
      0x0A,   0x0D,   0x09,   0x00,   0x1B,   0x7F,    0x85,   0x9C,   0x2028,
      0x2029, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F,  0x202A, 0x202E, 0x2060,
      0x2066, 0x2069, 0x206F, 0xFEFF, 0x00AD, 0xE0001,  // a soft hyphen and a language tag are
                                                        // formats too
  };
  for (const char32_t c : invisible) {
    const QString character = QStringView(QChar::fromUcs4(c)).toString();
    const auto code = static_cast<unsigned>(c);
    const QString message = QStringLiteral("'20") + character + QStringLiteral("24") +
                            QString::fromLatin1(kNotAnInteger);
    const std::optional<ErrorBox> box =
        BoxForHandlerThrowing([&] { throw Exception(message.toStdString()); });
    ASSERT_TRUE(box.has_value()) << std::hex << code;
    const QString quoted = box->shown.section(QLatin1Char('\''), 1, 1);
    const QList<uint> shown = quoted.toUcs4();
    ASSERT_EQ(shown.size(), 5 + 2) << std::hex << code << ": " << quoted.toStdString();  // isolated
    const char32_t stand_in = shown[3];
    EXPECT_NE(stand_in, c);
    EXPECT_TRUE(QChar::isPrint(stand_in)) << std::hex << code;
    EXPECT_TRUE(QRawFont::fromFont(box->font).supportsCharacter(stand_in))
        << std::hex << code << " stands in as " << static_cast<unsigned>(stand_in) << ", which "
        << box->font.family().toStdString() << " does not draw";
    EXPECT_EQ(box->text, message + QLatin1Char('.')) << std::hex << code << ": read whole";
  }
}

TEST(ErrorBox, HasTheApplicationTitleTheErrorIconAndOneOkButton) {
  const String title_before = Application->Title();
  Application->SetTitle("Título");
  const std::optional<ErrorBox> box =
      BoxForHandlerThrowing([] { throw EConvertError("'x' is not a valid integer value"); });
  Application->SetTitle(title_before);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->title, QString::fromUtf8("Título"));
  EXPECT_EQ(box->icon, QMessageBox::Critical);
  EXPECT_EQ(box->buttons, 1);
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
