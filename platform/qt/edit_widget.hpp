// The Qt side of TEdit: a one-line edit box whose undo history forgets long texts. Qt's box keeps
// every text it ever held for Ctrl+Z; after a few pasted megabytes that alone would hold hundreds
// of megabytes.
#pragma once

#include <QLineEdit>

namespace platform {

class EditWidget : public QLineEdit {
 public:
  // Texts up to this length are kept for undoing; once a longer one has been in the box, the next
  // edit clears the history. Far above any year, far below what a paste can bring.
  static constexpr qsizetype kLongestUndoableText = 1024;

  explicit EditWidget(QWidget* parent);

  // Replaces the whole text and starts a new undo history.
  void Replace(const QString& text);

 private:
  void ForgetHistory();

  qsizetype longest_kept_ = 0;  // the longest text the undo history may hold
};

}  // namespace platform
