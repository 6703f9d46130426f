#include "platform/qt/edit_widget.hpp"

#include <algorithm>

namespace platform {

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& text) { longest_kept_ = std::max(longest_kept_, text.size()); });
  connect(this, &QLineEdit::textEdited, this, [this] {
    if (longest_kept_ > kLongestUndoableText) ForgetHistory();
  });
}

void EditWidget::Replace(const QString& text) {
  setText(text);  // Qt clears the history
  longest_kept_ = text.size();
}

void EditWidget::ForgetHistory() {
  // Setting the text anew is Qt's one way to clear the history; the cursor and the selection stay
  // where the user left them.
  const int cursor = cursorPosition();
  const int selection_start = selectionStart();
  const qsizetype selection_length = selectedText().size();
  Replace(text());
  if (selection_start >= 0) {
    setSelection(selection_start, static_cast<int>(selection_length));
  } else {
    setCursorPosition(cursor);
  }
}

}  // namespace platform
