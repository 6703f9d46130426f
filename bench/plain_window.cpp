// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// What start-up is held to: Pascua's window written in plain Qt, the same widgets at the same
// places, with no platform between them and the program.
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Creates the widget as a child of the window, which then owns and deletes it, so callers may
// ignore the returned pointer. The bounds are relative to the window's top-left corner. The font
// starts as a copy of the window's, so only its size, in pixels, and its weight change.
template <class Widget>
Widget* Place(QWidget* window, QRect bounds, int pixels, bool bold) {
  auto* widget = new Widget(window);
  widget->setGeometry(bounds);
  QFont font = window->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  widget->setFont(font);
  return widget;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Declared after the application, so that it is destroyed first, along with its children:
  // widgets need a live QApplication.
  QWidget window;
  window.setWindowTitle(QStringLiteral("Plain"));
  window.setGeometry(233, 117, 550, 323);
  Place<QLabel>(&window, {128, 136, 145, 16}, 13, true)
      ->setText(QStringLiteral("Domingo de Pascua:"));
  Place<QLabel>(&window, {24, 296, 91, 13}, 11, true)->setText(QStringLiteral("Click en el AÑO"));
  // Only this box has fixed bounds; the layout divides them between the calendar and the date line
  // below.
  auto* calendar_box = Place<QWidget>(&window, {304, 24, 218, 185}, 13, false);
  auto* column = new QVBoxLayout(calendar_box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The calendar was made without a parent; adding it to the layout gives it to the box, which
  // deletes it.
  column->addWidget(calendar);
  column->addWidget(new QLabel(QStringLiteral("Hoy: ") + QDate::currentDate().toString()));
  auto* years = Place<QListWidget>(&window, {32, 16, 81, 265}, 13, true);
  for (int year = 1980; year <= 2050; ++year)
    years->addItem(QString::number(year));
  // Row 0 is 1980, so 2024 selects row 44. A year outside the list selects nothing.
  years->setCurrentRow(QDate::currentDate().year() - 1980);
  for (const QRect& box :
       {QRect(160, 24, 73, 24), QRect(152, 224, 97, 24), QRect(152, 176, 97, 24)})
    Place<QLineEdit>(&window, box, 13, true);
  Place<QPushButton>(&window, {160, 80, 81, 25}, 11, true)->setText(QStringLiteral("CALCULAR"));
  auto* salir = Place<QPushButton>(&window, {376, 240, 83, 25}, 13, true);
  salir->setText(QStringLiteral("&Salir"));
  salir->setIcon(salir->style()->standardIcon(QStyle::SP_DialogCloseButton));
  window.show();
  return QApplication::exec();
}
