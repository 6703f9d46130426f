// The Qt side of TEdit: a one-line edit box whose undo history is bounded. Qt's own box keeps every
// character ever typed or pasted for Ctrl+Z, without end (a paste of 32,767 characters costs it
// about a megabyte), and gives no way to bound it. This box keeps its own history of the texts it
// held, steps as Qt makes them (a run of typing, a paste, a deletion), and lets the oldest steps go
// when they hold more than kHistoryCharacters characters; Qt's own history is cleared as it goes.
#pragma once

#include <QLineEdit>
#include <deque>

namespace platform {

class EditWidget : public QLineEdit {
  Q_OBJECT

 public:
  // Eight texts as long as the box takes, half a megabyte; far more steps of years.
  static constexpr qsizetype kHistoryCharacters = qsizetype{1} << 18;

  explicit EditWidget(QWidget* parent);

  // Replaces the whole text and starts a new undo history.
  void Replace(const QString& text);

 public slots:
  void Undo();
  void Redo();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct State {
    QString text;
    int cursor = 0;
    int selection_start = -1;
    int selection_length = 0;
  };

  State Current() const;
  void Show(const State& state);
  void Edited();
  void Keep(std::deque<State>& steps, State state);
  // Undoes or redoes: the text goes back to the last state of `from`, the one shown goes to `to`.
  void Step(std::deque<State>& from, std::deque<State>& to);

  State shown_;              // the text as the last step left it
  std::deque<State> undo_;   // oldest first
  std::deque<State> redo_;   // the next redo last
  qsizetype kept_ = 0;       // characters held in both
  bool typing_ = false;      // the last edit was a character typed
  bool typing_key_ = false;  // a key that types a character is being handled
};

}  // namespace platform
