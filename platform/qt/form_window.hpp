// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Qt side of TForm: a window whose client area scrolls when it is smaller than its controls.
#pragma once

#include <QPalette>
#include <QScrollArea>
#include <QSize>

namespace platform {

class FormWindow : public QScrollArea {
  Q_OBJECT

 public:
  FormWindow();

  // The widget the controls sit on, at the top left whatever the window's size.
  QWidget* Client() const { return widget(); }

  // The colour the controls stand on: one of the theme's.
  void SetBackground(QPalette::ColorRole role);

  // The designed size of the whole window, frame included: it gives the client area.
  void SetOuterSize(QSize size);

  // Shows the window where designed, moved only as far as it takes to fit the screen.
  void ShowOnScreen();

 signals:
  void firstShown();  // TForm::OnActivate

 protected:
  bool event(QEvent* event) override;

 private:
  void KeepOnScreen();

  bool shown_ = false;
};

}  // namespace platform
