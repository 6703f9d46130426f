#include "platform/list_box_widget.hpp"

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

}  // namespace platform
