// Pascua: the date of Easter Sunday for any year, in one window.
#include "platform/application.hpp"
#include "ui/Unit1.hpp"

int main(int /*argc*/, char* argv[]) {
  // The program reads no arguments: Qt is given only the program's own path.
  platform::TApplication application{argv[0]};
  platform::Application->SetDesktopFileName(PASCUA_APP_ID);
  platform::Application->CreateForm(Form1);
  platform::Application->Run();
  return 0;
}
