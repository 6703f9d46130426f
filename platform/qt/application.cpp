// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/application.hpp"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/qt/error_box.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/startup_messages.hpp"
#include "platform/qt/widgets.hpp"

namespace platform {

TApplication* Application = nullptr;

namespace {

// Qt's texts and the platform's in the user's language (the platform's built into the program).
void LoadTranslations(QCoreApplication& application) {
  const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const auto& [name, folder] :
       {std::pair{QStringLiteral("qtbase"), qt_folder},
        std::pair{QStringLiteral("platform"), QStringLiteral(":/i18n")}}) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
    }
  }
}

// The arguments Qt is given: the program's own, or its own name alone where execve gave none.
std::vector<char*> ArgumentsOf(int argc, char* argv[], const char* own_name) {
  if (argc <= 0 || argv[0] == nullptr || argv[0][0] == '\0') {
    return {const_cast<char*>(own_name), nullptr};
  }
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

// The command line application.hpp describes, read as given.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(platform::CommandLine)

 public:
  explicit CommandLine(const std::vector<char*>& arguments) {
    parser_.addHelpOption();
    parser_.addVersionOption();
    QStringList words;
    for (const char* argument : arguments) {
      if (argument != nullptr) words << QString::fromLocal8Bit(argument);
    }
    read_ = parser_.parse(words);
  }

  // Whether Qt's core alone can answer them: --help, --version or a plain argument, and no option
  // only Qt's application object knows (-style, --help-all, ...).
  bool AnswerableWithoutADisplay() const {
    return read_ && !parser_.isSet(QStringLiteral("help-all")) &&
           (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("version")) ||
            !parser_.positionalArguments().isEmpty());
  }

  // Answers them once an application object exists; what they held that the parser did not know
  // is read again once the object has taken out its own options (-style Fusion, ...).
  void Answer(QCoreApplication& application) {
    if (!read_ && !parser_.parse(QCoreApplication::arguments())) Refuse(parser_.errorText());
    for (const QString& answered :
         {QStringLiteral("help"), QStringLiteral("help-all"), QStringLiteral("version")}) {
      if (parser_.isSet(answered)) parser_.process(application);  // prints, ends the program
    }
    const QStringList arguments = parser_.positionalArguments();
    if (!arguments.isEmpty()) Refuse(tr("Unexpected argument '%1'.").arg(arguments.constFirst()));
  }

 private:
  [[noreturn]] static void Refuse(const QString& why) {
    const QString program = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %s %s\n", qUtf8Printable(program), qUtf8Printable(why),
                 qUtf8Printable(tr("Try '%1 --help' for more information.").arg(program)));
    std::exit(2);
  }

  QCommandLineParser parser_;
  bool read_;
};

struct TApplication::Native {
  Native(int argc, char* argv[], const char* own_name, const QString& version)
      : arguments(ArgumentsOf(argc, argv, own_name)),
        argument_count(static_cast<int>(arguments.size()) - 1),
        command_line(arguments) {
    QCoreApplication::setApplicationVersion(version);
    if (command_line.AnswerableWithoutADisplay()) {
      QCoreApplication core(argument_count, arguments.data());
      LoadTranslations(core);
      command_line.Answer(core);  // prints help or the version, or refuses; ends the program
    }
    PassOnStartupMessages(QFileInfo(QString::fromLocal8Bit(arguments.front())).fileName());
    application.emplace(argument_count, arguments.data());
    StartupOver();
    // Left to right as designed, or as -reverse asks, before an Arabic or Hebrew translation of
    // Qt's would turn the whole application around.
    QGuiApplication::setLayoutDirection(QGuiApplication::layoutDirection());
    LoadTranslations(*application);
    command_line.Answer(*application);
  }

  std::vector<char*> arguments;
  int argument_count;
  CommandLine command_line;
  std::optional<QApplication> application;
};

TApplication::TApplication(int argc, char* argv[], const char* own_name, std::string_view version)
    : native_(std::make_unique<Native>(argc, argv, own_name, ToQString(version))) {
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
  for (QDirIterator images(ToQString(images_folder), QDir::Files); images.hasNext();) {
    icon.addFile(images.next());
  }
  QApplication::setWindowIcon(icon);
}

int TApplication::Run() {
  if (forms_.empty()) return 0;
  forms_.front()->Show();
  return QApplication::exec();
}

String TApplication::Title() const {
  return title_.empty() ? QApplication::applicationName().toStdString() : title_;
}

void TApplication::SetTitle(std::string_view title) {
  title_ = title;
}

void TApplication::ShowException(const String& message) {
  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && !forms_.empty()) parent = WindowOf(*forms_.front());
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
