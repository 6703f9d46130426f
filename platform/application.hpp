// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The application object, one per process: it owns the forms, runs the event loop and shows the
// failures that event handlers raise.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms.hpp"
#include "platform/system.hpp"

namespace platform {

class TApplication {
 public:
  // Reads the program's command line: --help and --version (answered without a display, then the
  // program ends), Qt's own options, and nothing else (one line on stderr, and status 2). Started
  // with no arguments at all, not even its path, the program goes by its own name.
  TApplication(int argc, char* argv[], const char* own_name, std::string_view version);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates a form and keeps it until the application ends; the first one created is the main
  // form, which Run() shows.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Names the desktop entry that describes the program (its menu entry and icon), so that the
  // desktop can match the program's windows to it.
  void SetDesktopFileName(std::string_view name);

  // Gives every window the icon drawn at each size by the images in a folder (of files or of the
  // program's resources, ":/..."), for the task bar and window lists.
  void SetIcon(std::string_view images_folder);

  // Shows the main form and dispatches events until it closes; gives the event loop's exit status,
  // the process's.
  int Run();

  // The program's name as the desktop shows it, and the caption of the error box: the program
  // file's name until SetTitle gives another.
  String Title() const;
  void SetTitle(std::string_view title);

  // The default error display: a modal box with the error icon and an OK button.
  void ShowException(const String& message);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
  String title_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, while it exists.
extern TApplication* Application;

// Calls an event handler. Whatever it throws is caught here and shown in the error box, so that no
// failure crosses the event loop; then the loop goes on.
void CallHandler(const TNotifyEvent& handler, TObject* sender) noexcept;

}  // namespace platform
