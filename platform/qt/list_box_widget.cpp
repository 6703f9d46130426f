// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/list_box_widget.hpp"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/qt/legible_colours.hpp"

namespace platform {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Rows of a list without the focus that do not read (Adwaita's grey) take the active text colour.
  OnEveryPalette(*this, [this] {
    QPalette colours = palette();
    if (ReadsAsText(colours.color(QPalette::Inactive, QPalette::Text),
                    colours.color(QPalette::Inactive, QPalette::Base))) {
      return;
    }
    colours.setColor(QPalette::Inactive, QPalette::Text,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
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

// Space, Return and Enter choose the current row, as a click does.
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

#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
// Qt up to 6.11 tells screen readers of the current row only when it changes while the list has the
// focus, so a list focused on this year was heard without it: the row is told once Qt has told of
// the list, unless the focus came with a move to a row, which Qt tells.
void ListBoxWidget::focusInEvent(QFocusEvent* event) {
  const int row = currentRow();
  QListWidget::focusInEvent(event);
  QMetaObject::invokeMethod(
      this,
      [this, row] {
        if (!QAccessible::isActive() || row < 0 || currentRow() != row || !hasFocus()) return;
        QAccessibleEvent current_row(this, QAccessible::Focus);
        current_row.setChild(row);
        QAccessible::updateAccessibility(&current_row);
      },
      Qt::QueuedConnection);
}
#endif

}  // namespace platform
