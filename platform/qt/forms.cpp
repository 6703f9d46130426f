// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/forms.hpp"

#include <QShortcut>
#include <QStyle>
#include <map>

#include "platform/application.hpp"
#include "platform/qt/form_window.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace platform {

TForm::TForm() : native_(std::make_unique<Native>()) {
  FormWindow* window = WindowOf(*this);
  QObject::connect(window, &FormWindow::firstShown, window,
                   [this] { CallHandler(OnActivate, this); });
  // The desktop's Quit closes the window as its close box does (Ctrl+Q where none is set).
  auto* quit = new QShortcut(window);
  quit->setKeys(QKeySequence::Quit);
  if (quit->keys().isEmpty()) quit->setKey(QKeySequence(Qt::CTRL | Qt::Key_Q));
  QObject::connect(quit, &QShortcut::activated, window, &QWidget::close);
}

// The window goes first: it takes the controls' widgets with it while the controls, which their
// signals call, still exist.
TForm::~TForm() {
  native_.reset();
  controls_.clear();
}

void TForm::Show() {
  WindowOf(*this)->ShowOnScreen();
}

void TForm::Close() {
  WindowOf(*this)->close();
}

void TForm::ApplyProperties(const FormProperties& properties) {
  FormWindow* window = WindowOf(*this);
  window->setObjectName(ToQString(properties.Name));
  window->setWindowTitle(ToQString(properties.Caption));
  window->setFont(ToQFont(properties.Font));
  window->SetBackground(PaletteRoleOf(properties.Color).value_or(QPalette::Window));
  const TBounds& bounds = properties.Bounds;
  window->move(bounds.Left, bounds.Top);
  window->SetOuterSize(QSize(bounds.Width, bounds.Height));
}

void TForm::FinishLoading() {
  std::multimap<int, QWidget*> tab_stops;  // controls of the same place keep the form's order
  for (const auto& control : controls_) {
    if (control->TabStop()) tab_stops.emplace(control->TabOrder(), WidgetOf(*control));
  }
  QWidget* previous = nullptr;
  for (const auto& [place, next] : tab_stops) {
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
  // The client area reaches to the controls' far edges; a smaller window scrolls.
  QWidget* client = WindowOf(*this)->Client();
  const QRect extent = client->childrenRect();
  client->resize(extent.right() + 1, extent.bottom() + 1);
  // Where the user turned the application around (-reverse), the controls stand mirrored.
  if (!client->isRightToLeft()) return;
  for (const auto& control : controls_) {
    QWidget* widget = WidgetOf(*control);
    widget->setGeometry(QStyle::visualRect(Qt::RightToLeft, client->rect(), widget->geometry()));
  }
}

}  // namespace platform
