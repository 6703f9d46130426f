// Pascua: the date of Easter Sunday for any year, in one window.
#include "platform/application.hpp"
#include "ui/Unit1.hpp"

int main(int argc, char* argv[]) {
  // The program reads no arguments: Qt is given only the program's own path, which names the
  // program in its messages and to screen readers. A program started with no arguments at all has
  // none: it keeps its own name then.
  const bool named = argc > 0 && argv[0] != nullptr && argv[0][0] != '\0';
  platform::TApplication application{named ? argv[0] : PASCUA_PROGRAM_NAME};
  platform::Application->SetTitle("Pascua");
  platform::Application->SetDesktopFileName(PASCUA_APP_ID);
  platform::Application->SetIcon(":/icon");
  platform::Application->CreateForm(Form1);
  return platform::Application->Run();
}
