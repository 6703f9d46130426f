// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A form: one top-level window holding controls built from a form definition.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/controls.hpp"
#include "platform/graphics.hpp"
#include "platform/system.hpp"

namespace platform {

// What a form definition says of the window itself.
struct FormProperties {
  std::string_view Name = {};
  TBounds Bounds = {};  // position on the screen and outer size, frame included
  std::string_view Caption = {};
  TColor Color = clBtnFace;  // a system colour; the theme's window colour stands for any other
  TFont Font = {};
};

template <class Form>
struct FormDefinition;

template <class Form>
void LoadForm(Form& form, const FormDefinition<Form>& definition);

class TForm : public TObject {
 public:
  // The window behind the form, which only the platform knows.
  struct Native;

  ~TForm() override;

  void Show();
  // Closes the window; closing the application's main form ends the program.
  void Close();

  // Raised once per run, when the window is first shown, before it reaches the screen, whether or
  // not the desktop then makes it the active window.
  TNotifyEvent OnActivate;

 protected:
  TForm();

 private:
  // Building from a form definition (see form_definition.hpp).
  template <class Form>
  friend void LoadForm(Form& form, const FormDefinition<Form>& definition);
  void ApplyProperties(const FormProperties& properties);
  template <class Control>
  Control* AddControl(const ControlProperties& properties) {
    auto control = std::make_unique<Control>(*this, properties);
    Control* added = control.get();
    controls_.push_back(std::move(control));
    return added;
  }
  // Sets the Tab order and sizes the scrollable client area once every control is in place.
  void FinishLoading();

  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<TControl>> controls_;
};

}  // namespace platform
