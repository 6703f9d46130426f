// Failures in event handlers reach the user in the default error box, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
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

TEST(ErrorBox, HasTheApplicationTitleTheErrorIconAndOneOkButton) {
  const std::optional<ErrorBox> box =
      BoxForHandlerThrowing([] { throw EConvertError("'x' is not a valid integer value"); });
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->title, QString::fromStdString(Application->Title()));
  EXPECT_EQ(box->title, QApplication::applicationName());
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
