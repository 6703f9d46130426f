#include "platform/qt/list_box_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/qt/legible_colours.hpp"

namespace platform {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Adwaita writes the rows of a list without the focus in the inactive colours, a grey that reads
  // at 3:1 on white; the rows read as the rest of the window does.
  OnEveryPalette(*this, [this] {
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Text,
                     colours.color(QPalette::Active, QPalette::Text));
    if (colours != palette()) setPalette(colours);
  });
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (!selectedItems().isEmpty()) emit userSelected();
  });
}

void ListBoxWidget::SelectRowQuietly(int row) {
  const QSignalBlocker quiet(this);
  if (row >= 0 && row < count()) {
    setCurrentRow(row);
    scrollToItem(item(row));
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

// A click on the row that is already selected changes nothing, yet it is a selection too.
void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  const QListWidgetItem* clicked = itemAt(event->position().toPoint());
  const bool was_selected = clicked != nullptr && clicked->isSelected();
  QListWidget::mousePressEvent(event);
  if (was_selected && clicked->isSelected()) emit userSelected();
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
    emit userSelected();
  } else {
    current->setSelected(true);  // the change of selection emits userSelected
  }
  event->accept();
}

}  // namespace platform
