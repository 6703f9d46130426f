// The Qt side of TListBox: a list that tells user selections apart from the program's own.
// Internal to the platform layer.
#pragma once

#include <QListWidget>
#include <functional>

namespace platform {

class ListBoxWidget : public QListWidget {
 public:
  explicit ListBoxWidget(QWidget* parent);

  // Called when the user selects a row with the mouse or the keyboard, including a click on the row
  // that is already selected, and Space or Return on it.
  std::function<void()> on_user_selection;

  // Selects a row, or none when the index is outside the rows, without calling on_user_selection.
  void SelectRowQuietly(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SelectionChanged();

  bool quiet_ = false;
  unsigned selection_changes_ = 0;
};

}  // namespace platform
