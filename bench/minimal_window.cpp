// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The floor for start-up: the smallest Qt Widgets program that shows a window, one label in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Domingo de Pascua"));
  label.setWindowTitle(QStringLiteral("Minimal"));
  label.show();
  return QApplication::exec();
}
