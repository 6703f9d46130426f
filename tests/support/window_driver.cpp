// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "window_driver.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

// A label's text as Qt lays it out: the document of the text control Qt gives a label of rich
// text, its child. Absent for a label of plain text, whose direction follows its first letters.
bool LaidOutLeftToRight(const QLabel& label) {
  const auto* document = label.findChild<QTextDocument*>();
  if (document == nullptr) return false;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.textDirection() != Qt::LeftToRight) return false;
  }
  return true;
}

int LineCount(const QTextDocument& document) {
  int lines = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    lines += block.layout()->lineCount();
  }
  return lines;
}

// Whether the opening quote, the closing quote and each word after it come one after another as
// the eye reads: down the lines, and left to right along each.
bool ReadsInOrder(const QTextDocument& document) {
  const QTextBlock block = document.begin();
  const QString text = block.text();
  const QTextLayout* layout = block.layout();
  std::vector<qsizetype> positions{text.indexOf(QLatin1Char('\''))};
  const qsizetype closing = text.lastIndexOf(QLatin1Char('\''));
  positions.push_back(closing);
  for (qsizetype i = closing + 1; i < text.size(); ++i) {
    if (text.at(i) != QLatin1Char(' ') && text.at(i - 1) == QLatin1Char(' '))
      positions.push_back(i);
  }
  std::pair<int, qreal> last{-1, -1};
  for (const qsizetype position : positions) {
    if (position < 0) return false;
    const QTextLine line = layout->lineForTextPosition(static_cast<int>(position));
    const std::pair<int, qreal> place{line.lineNumber(),
                                      line.cursorToX(static_cast<int>(position))};
    if (place <= last) return false;
    last = place;
  }
  return true;
}

}  // namespace

std::optional<ErrorBox> RunAndCloseErrorBox(const std::function<void()>& action) {
  std::optional<ErrorBox> seen;
  QTimer watcher;
  watcher.setInterval(0);  // runs only while the box's own event loop does
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // The text as Qt gives it to screen readers, and as painted: Qt's own label in the box.
    // Qt calls this: no exception may cross it. A box whose label Qt renamed is closed unread.
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr) return box->reject();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
    const QRect on_screen = box->screen()->availableGeometry();
    const bool fits = on_screen.contains(box->frameGeometry()) &&
                      box->rect().contains(label->geometry()) &&
                      label->minimumSizeHint().width() <= label->width();
    const auto* document = label->findChild<QTextDocument*>();
    seen = ErrorBox{box->windowTitle(),
                    spoken != nullptr ? spoken->text(QAccessible::Name) : QString(),
                    box->icon(),
                    static_cast<int>(box->buttons().size()),
                    fits,
                    LaidOutLeftToRight(*label),
                    box->button(QMessageBox::Ok)->text(),
                    document != nullptr ? document->toPlainText() : label->text(),
                    label->font(),
                    document != nullptr ? LineCount(*document) : 1,
                    document != nullptr && ReadsInOrder(*document),
                    box->isRightToLeft(),
                    label->focusPolicy() != Qt::NoFocus};
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  watcher.start();
  action();
  watcher.stop();
  return seen;
}

bool WaitUntilActiveAndReady(QWidget* window) {
  if (!QTest::qWaitForWindowActive(window)) return false;
  QCoreApplication::processEvents();
  return true;
}

bool ReactivateLikeADesktop(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void ClickCentre(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
