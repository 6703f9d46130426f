#include "platform/qt/edit_widget.hpp"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace platform {

namespace {

// Whether `after` is `before` with one character typed at its cursor.
bool OneCharacterTyped(const QString& before, int cursor_before, const QString& after,
                       int cursor_after) {
  return after.size() == before.size() + 1 && cursor_after == cursor_before + 1 &&
         after.startsWith(QStringView(before).first(cursor_before)) &&
         after.endsWith(QStringView(before).sliced(cursor_before));
}

}  // namespace

EditWidget::EditWidget(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
}

void EditWidget::Replace(const QString& text) {
  setText(text);  // Qt clears its history
  undo_.clear();
  redo_.clear();
  kept_ = 0;
  typing_ = false;
  shown_ = Current();
}

EditWidget::State EditWidget::Current() const {
  return {text(), cursorPosition(), selectionStart(), static_cast<int>(selectedText().size())};
}

void EditWidget::Show(const State& state) {
  setText(state.text);  // Qt clears its history; textEdited is not emitted
  if (state.selection_start >= 0) {
    setSelection(state.selection_start, state.selection_length);
  } else {
    setCursorPosition(state.cursor);
  }
  shown_ = state;
}

void EditWidget::Edited() {
  State now = Current();
  // Characters typed one after another make one step, as in Qt's own box; anything else (a paste,
  // a deletion, typing somewhere else or over a selection) begins a new one.
  const bool goes_on =
      typing_key_ && typing_ && OneCharacterTyped(shown_.text, shown_.cursor, now.text, now.cursor);
  if (!goes_on) Keep(undo_, shown_);
  typing_ = typing_key_;
  for (const State& undone : redo_)
    kept_ -= undone.text.size();
  redo_.clear();
  // Qt's own history, which nothing bounds, goes; the text, cursor and selection stay.
  Show(now);
}

void EditWidget::Keep(std::deque<State>& steps, State state) {
  kept_ += state.text.size();
  steps.push_back(std::move(state));
  while (kept_ > kHistoryCharacters && steps.size() > 1) {
    kept_ -= steps.front().text.size();
    steps.pop_front();
  }
}

void EditWidget::Undo() {
  Step(undo_, redo_);
}

void EditWidget::Redo() {
  Step(redo_, undo_);
}

void EditWidget::Step(std::deque<State>& from, std::deque<State>& to) {
  if (from.empty()) return;
  State next = std::move(from.back());
  from.pop_back();
  kept_ -= next.text.size();
  Keep(to, shown_);
  typing_ = false;
  Show(next);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    Undo();
    return event->accept();
  }
  if (event->matches(QKeySequence::Redo)) {
    Redo();
    return event->accept();
  }
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  typing_key_ = !event->text().isEmpty() && event->text().front().isPrint() &&
                !(event->modifiers() & commands);
  QLineEdit::keyPressEvent(event);
  typing_key_ = false;
}

// Qt's own menu, with its Undo and Redo taking this box's history. Qt's menu for a box that can be
// edited begins with those two (checked by a test).
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QList<QAction*> actions = menu->actions();
  if (!isReadOnly() && actions.size() >= 2) {
    QAction* undo = actions[0];
    QAction* redo = actions[1];
    undo->disconnect();
    redo->disconnect();
    undo->setEnabled(!undo_.empty());
    redo->setEnabled(!redo_.empty());
    connect(undo, &QAction::triggered, this, &EditWidget::Undo);
    connect(redo, &QAction::triggered, this, &EditWidget::Redo);
  }
  menu->popup(event->globalPos());
}

}  // namespace platform
