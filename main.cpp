// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Pascua: the date of Easter Sunday for any year, in one window.
#include "platform/application.hpp"
#include "ui/Unit1.hpp"

int main(int argc, char* argv[]) {
  platform::TApplication application{argc, argv, PASCUA_PROGRAM_NAME, PASCUA_VERSION};
  platform::Application->SetTitle("Pascua");
  platform::Application->SetDesktopFileName(PASCUA_APP_ID);
  platform::Application->SetIcon(":/icon");
  platform::Application->CreateForm(Form1);
  return platform::Application->Run();
}
