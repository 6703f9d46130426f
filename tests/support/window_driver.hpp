// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Drives a window the way a user does: clicks, keys and reading what is on screen, including the
// error boxes, which it reads and closes with their OK button.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <ostream>

// A failure shows a QString as the text it holds, and a QStringList as its texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// What an error box said, and how it looked.
struct ErrorBox {
  QString title;
  QString text;  // as a screen reader reads it
  QMessageBox::Icon icon;
  int buttons;
  bool text_fits;         // every line of the text inside the box, the box inside the screen
  bool left_to_right;     // every line of the text laid out left to right
  QString button_text;    // the OK button's caption
  QString shown;          // the text as painted
  QFont font;             // the font it is painted in
  int lines;              // how many lines it takes on screen
  bool reads_in_order;    // the quotes and the words after them stand left to right, line by line
  bool right_to_left;     // the box itself laid out right to left, its button on the left
  bool text_takes_focus;  // a click on the text gives it the focus (Orca 51 then reads none)
};

// Runs an action; if it opens a modal message box, reads it and presses its OK button. Gives
// nullopt when no box appeared.
std::optional<ErrorBox> RunAndCloseErrorBox(const std::function<void()>& action);

// Waits until a shown form is the active window and Qt has given the focus to its first control.
[[nodiscard]] bool WaitUntilActiveAndReady(QWidget* window);

// After a modal box closes, a desktop activates the window again; the offscreen platform does not.
[[nodiscard]] bool ReactivateLikeADesktop(QWidget* window);

void ClickCentre(QWidget* widget);
