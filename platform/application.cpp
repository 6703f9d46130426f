#include "platform/application.hpp"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <array>

#include "platform/qt_conversions.hpp"

namespace platform {

TApplication* Application = nullptr;

namespace {

// The face the form definitions name is not on Linux; Liberation Sans has its proportions.
void SubstituteFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// A box can show a few lines, not a megabyte: a longer message keeps its beginning and its end,
// which say what failed and why, and loses its middle (a pasted text, for instance).
constexpr qsizetype kLongestMessageShown = 600;

QString ShortenedForTheBox(const QString& message) {
  if (message.size() <= kLongestMessageShown) return message;
  qsizetype head = kLongestMessageShown / 2;
  qsizetype tail_start = message.size() - kLongestMessageShown / 2;
  if (message.at(head - 1).isHighSurrogate()) --head;  // keep surrogate pairs whole
  if (message.at(tail_start).isLowSurrogate()) ++tail_start;
  return message.first(head) + QChar(0x2026) + message.sliced(tail_start);
}

// A message ends with a full stop in the box unless it already ends in a character that sorts at
// or before ".".
QString ErrorBoxText(const String& message) {
  QString text = ToQString(message);
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) text += QLatin1Char('.');
  return ShortenedForTheBox(text);
}

}  // namespace

struct TApplication::QtApplication {
  explicit QtApplication(const char* program_path)
      : arguments{const_cast<char*>(program_path), nullptr},
        application(argument_count, arguments.data()) {}
  int argument_count = 1;
  std::array<char*, 2> arguments;
  QApplication application;
};

TApplication::TApplication(const char* program_path)
    : qt_(std::make_unique<QtApplication>(program_path)) {
  SubstituteFonts();
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  Application = nullptr;
}

void TApplication::SetDesktopFileName(std::string_view name) {
  QGuiApplication::setDesktopFileName(ToQString(name));
}

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->Show();
  QApplication::exec();
}

String TApplication::Title() const {
  return FromQString(QApplication::applicationName());
}

void TApplication::ShowException(const String& message) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && !forms_.empty()) parent = forms_.front()->Handle();
  QMessageBox box(QMessageBox::Critical, ToQString(Title()), ErrorBoxText(message), QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void CallHandler(const TNotifyEvent& handler, TObject* sender) noexcept {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const Exception& failure) {
    Application->ShowException(failure.Message());
  } catch (const std::exception& failure) {
    Application->ShowException(failure.what());
  } catch (...) {
    Application->ShowException("Unknown failure");
  }
}

}  // namespace platform
