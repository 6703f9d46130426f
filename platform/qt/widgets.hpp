// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The widgets behind the face's controls and forms, for the Qt side and for the tests.
#pragma once

#include <QWidget>

#include "platform/controls.hpp"
#include "platform/forms.hpp"
#include "platform/qt/form_window.hpp"

namespace platform {

struct TControl::Native {
  QWidget* widget;  // owned by the form's client area

  static QWidget* Of(const TControl& control) { return control.native_->widget; }
};

// The control's widget, as the class given; null if it is not one.
template <class Widget = QWidget>
Widget* WidgetOf(const TControl& control) {
  return qobject_cast<Widget*>(TControl::Native::Of(control));
}

struct TForm::Native {
  FormWindow window;

  static FormWindow* Of(const TForm& form) { return &form.native_->window; }
};

// The form's top-level window.
inline FormWindow* WindowOf(const TForm& form) {
  return TForm::Native::Of(form);
}

}  // namespace platform
