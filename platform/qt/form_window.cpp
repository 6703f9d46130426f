// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/form_window.hpp"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace platform {

FormWindow::FormWindow() {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* client = new QWidget;
  client->setObjectName(QStringLiteral("Client"));
  setWidget(client);
}

void FormWindow::SetBackground(QPalette::ColorRole role) {
  setBackgroundRole(role);
  viewport()->setBackgroundRole(role);
}

// The frame a form's outer size was designed around: the desktop's own goes around the client area.
constexpr QMargins kDesignedFrame(1, 20, 1, 5);

void FormWindow::SetOuterSize(QSize size) {
  resize(size.shrunkBy(kDesignedFrame));
}

void FormWindow::ShowOnScreen() {
  const QPoint designed = pos();
  KeepOnScreen();
  const QRect fitted = geometry();
  show();
  // A window the user placed or sized (Qt's -geometry, applied as it is shown) stays as Qt puts it.
  const QRect applied = windowHandle()->geometry();
  if (applied.size() != fitted.size() && applied.topLeft() == fitted.topLeft()) {
    windowHandle()->setFramePosition(designed);
  }
}

// The frame is not known before the window is on screen: the designed one stands for it.
void FormWindow::KeepOnScreen() {
  const QRect available = screen()->availableGeometry();
  const QRect designed(pos(), size().grownBy(kDesignedFrame));
  const auto fit = [](int start, int length, int first, int last) {
    return std::clamp(start, first, std::max(first, last + 1 - length));
  };
  const QPoint fitted(fit(designed.left(), designed.width(), available.left(), available.right()),
                      fit(designed.top(), designed.height(), available.top(), available.bottom()));
  if (fitted != designed.topLeft()) move(fitted);
}

bool FormWindow::event(QEvent* event) {
  // A desktop may never activate a window started from a terminal: the form's activation comes with
  // its first show, which Qt sends before the window is mapped.
  if (event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    emit firstShown();
  }
  return QScrollArea::event(event);
}

}  // namespace platform
