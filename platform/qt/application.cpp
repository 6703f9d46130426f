#include "platform/application.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

#include "platform/qt/error_box.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/startup_failure.hpp"

namespace platform {

TApplication* Application = nullptr;

namespace {

// The face the form definitions name is not on Linux; Liberation Sans has its proportions.
void SubstituteFonts() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

// Qt's own texts (the OK of the error box, the calendar's tooltips) in the user's language, from
// the translations Qt installs; the program's own texts are written in Spanish already.
void LoadQtTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

}  // namespace

struct TApplication::QtApplication {
  explicit QtApplication(const char* program_path)
      : watch(QFileInfo(QString::fromLocal8Bit(program_path)).fileName()),
        arguments{const_cast<char*>(program_path), nullptr},
        application(argument_count, arguments.data()) {
    watch.ApplicationStarted();
    LoadQtTranslations(application);
  }
  StartupFailureWatch watch;  // first: it watches the application object start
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

void TApplication::SetIcon(std::string_view images_folder) {
  QIcon icon;
  for (const QFileInfo& image : QDir(ToQString(images_folder)).entryInfoList(QDir::Files)) {
    icon.addFile(image.filePath());
  }
  QApplication::setWindowIcon(icon);
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return QApplication::exec();
}

String TApplication::Title() const {
  return FromQString(QApplication::applicationName());
}

void TApplication::ShowException(const String& message) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && !forms_.empty()) parent = forms_.front()->Handle();
  ShowErrorBox(ToQString(Title()), ToQString(message), parent);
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
