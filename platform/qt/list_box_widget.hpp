// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Qt side of TListBox: a list that tells the user's selections apart from the program's own.
#pragma once

#include <QListWidget>

namespace platform {

class ListBoxWidget : public QListWidget {
  Q_OBJECT

 public:
  explicit ListBoxWidget(QWidget* parent);

  // Selects a row, or none when the index is outside the rows, without emitting userSelected.
  void SelectRowQuietly(int row);

 signals:
  // The user selected a row, by mouse or keys, also the one already selected.
  void userSelected();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
  void focusInEvent(QFocusEvent* event) override;
#endif
};

}  // namespace platform
