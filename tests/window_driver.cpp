/*
 * Test helpers that act on widgets through Qt's event loop; since a modal box blocks the code that
 * opened it, a timer firing inside that box's own loop reads and closes it.
 */
#include "window_driver.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

std::optional<ErrorBox> RunAndCloseErrorBox(const std::function<void()>& action) {
  std::optional<ErrorBox> seen;
  QTimer watcher;
  watcher.setInterval(0);  // runs only while the box's own event loop does
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Copied before the click lets the box close; a further box overwrites it, so the last one is
    // returned.
    seen = ErrorBox{box->windowTitle(), box->text(), box->icon(),
                    static_cast<int>(box->buttons().size())};
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

bool ReactivateLikeADesktop(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void ClickCentre(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
