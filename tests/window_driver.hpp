// Drives a window the way a user does: clicks, keys and reading what is on screen, including the
// error boxes, which it reads and closes with their OK button.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// What an error box said.
struct ErrorBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  int buttons;
};

// Runs an action; if it opens a modal message box, reads it and presses its OK button. Gives
// nullopt when no box appeared.
std::optional<ErrorBox> RunAndCloseErrorBox(const std::function<void()>& action);

// After a modal box closes, a desktop activates the window again; the offscreen platform does not.
[[nodiscard]] bool ReactivateLikeADesktop(QWidget* window);

void ClickCentre(QWidget* widget);
