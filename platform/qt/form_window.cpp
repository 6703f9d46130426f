#include "platform/qt/form_window.hpp"

#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_conversions.hpp"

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

void FormWindow::SetBackground(TColor color) {
  for (QWidget* painted : {static_cast<QWidget*>(this), viewport()}) {
    if (const auto role = PaletteRoleOf(color)) {
      painted->setBackgroundRole(*role);
    } else {
      QPalette palette = painted->palette();
      palette.setColor(QPalette::Window, ToQColor(color));
      painted->setPalette(palette);
      painted->setBackgroundRole(QPalette::Window);
    }
  }
}

void FormWindow::SetOuterSize(QSize size) {
  outer_size_ = size;
  outer_size_fitted_ = false;
  resize(size);
}

void FormWindow::FitOuterSize() {
  if (outer_size_fitted_ || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  outer_size_fitted_ = true;
  resize(outer_size_.shrunkBy(frame));
}

void FormWindow::KeepOnScreen() {
  const QRect available = screen()->availableGeometry();
  const QRect designed(pos(), outer_size_);
  const auto fit = [](int start, int length, int first, int last) {
    return std::clamp(start, first, std::max(first, last + 1 - length));
  };
  const QPoint fitted(fit(designed.left(), designed.width(), available.left(), available.right()),
                      fit(designed.top(), designed.height(), available.top(), available.bottom()));
  if (fitted != designed.topLeft()) move(fitted);
}

bool FormWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) FitOuterSize();
  // The desktop activates the window again after a modal box closes or after the user switches
  // back from another program; only the first activation is passed on, once Qt has given the focus
  // to the first control, so that a screen reader hears what the handler selects there.
  if (type == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    QMetaObject::invokeMethod(this, &FormWindow::firstActivated, Qt::QueuedConnection);
  }
  return QScrollArea::event(event);
}

}  // namespace platform
