#include "platform/application.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <array>

#include "platform/qt_conversions.hpp"
#include "platform/startup_failure.hpp"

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

// A word too wide for the box keeps its beginning and its end, of about equal widths, with "…"
// between, so that the box can wrap the message between its words and show all of it.
QString WithWordsThatFit(const QString& text, const QFontMetrics& metrics, int room) {
  const QString ellipsis(QChar(0x2026));
  QStringList words = text.split(QLatin1Char(' '));  // the blanks stay as they were
  for (QString& word : words) {
    if (metrics.horizontalAdvance(word) <= room) continue;
    qsizetype head = 0;
    qsizetype tail = 0;
    while (head + tail < word.size()) {
      const bool grow_head =
          metrics.horizontalAdvance(word.first(head)) <= metrics.horizontalAdvance(word.last(tail));
      qsizetype next_head = head + grow_head;
      qsizetype next_tail = tail + !grow_head;
      // Keep surrogate pairs whole.
      if (grow_head && word.at(next_head - 1).isHighSurrogate()) ++next_head;
      if (!grow_head && word.at(word.size() - next_tail).isLowSurrogate()) ++next_tail;
      if (next_head + next_tail > word.size() ||
          metrics.horizontalAdvance(word.first(next_head) + ellipsis + word.last(next_tail)) >
              room) {
        break;
      }
      head = next_head;
      tail = next_tail;
    }
    word = word.first(head) + ellipsis + word.last(tail);
  }
  return words.join(QLatin1Char(' '));
}

// A message ends with a full stop in the box unless it already ends in a character that sorts at
// or before ".".
QString ErrorBoxText(const String& message) {
  QString text = ToQString(message);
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

struct TApplication::QtApplication {
  explicit QtApplication(const char* program_path)
      : watch(QFileInfo(QString::fromLocal8Bit(program_path)).fileName()),
        arguments{const_cast<char*>(program_path), nullptr},
        application(argument_count, arguments.data()) {
    watch.Started();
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
  QMessageBox box(QMessageBox::Critical, ToQString(Title()), QString(), QMessageBox::Ok, parent);
  // Qt's box grows no wider than half the screen, then wraps between words; a word wider than that
  // is narrowed to fit, with room left for the icon beside the text.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const int room = std::min(screen->availableGeometry().width() / 2, 500) * 2 / 3;
  box.setTextFormat(Qt::RichText);
  box.setText(LeftToRight(WithWordsThatFit(ErrorBoxText(message), box.fontMetrics(), room)));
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
