#include "platform/list_box_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(this, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

void ListBoxWidget::SelectRowQuietly(int row) {
  quiet_ = true;
  if (row >= 0 && row < count()) {
    setCurrentRow(row);
    scrollToItem(item(row));
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
  quiet_ = false;
}

void ListBoxWidget::SelectionChanged() {
  ++selection_changes_;
  if (!quiet_ && on_user_selection && !selectedItems().isEmpty()) on_user_selection();
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  const unsigned changes_before = selection_changes_;
  QListWidget::mousePressEvent(event);
  // A click on the row that is already selected changes nothing, yet it is a selection too.
  const QListWidgetItem* clicked = itemAt(event->position().toPoint());
  if (selection_changes_ == changes_before && clicked != nullptr && clicked->isSelected() &&
      on_user_selection) {
    on_user_selection();
  }
}

// Space, Return and Enter choose the current row, as a click does: the row selected at the start
// can be chosen without moving away from it and back.
void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
  const bool chooses = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                       (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter);
  QListWidgetItem* current = currentItem();
  if (!chooses || current == nullptr) return QListWidget::keyPressEvent(event);
  if (current->isSelected()) {
    if (on_user_selection) on_user_selection();
  } else {
    current->setSelected(true);  // the selection's change calls on_user_selection
  }
  event->accept();
}

}  // namespace platform
