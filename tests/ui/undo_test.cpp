// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// Undo and redo in the year box, as in any Qt box: Ctrl+Z and Ctrl+Shift+Z step through the edits
// since the list last put a year there, and give back the text with its caret and selection.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "main_window.hpp"

namespace {

struct Selection {
  int cursor;
  int start;   // -1 without a selection
  int length;  // 0 without a selection

  bool operator==(const Selection&) const = default;
};

void PrintTo(const Selection& s, std::ostream* out) {
  *out << "caret " << s.cursor << ", selection " << s.start << "+" << s.length;
}

Selection SelectionOf(const QLineEdit* box) {
  return {box->cursorPosition(), box->selectionStart(), box->selectionLength()};
}

// "24" selected in "2024", as the user does with Shift and the arrows.
void SelectTheLastTwoDigits(QLineEdit* box) {
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
}

struct UndoCase {
  const char* name;
  void (*edit)(QLineEdit* box);
  const char* edited;
  // Each Ctrl+Z in turn, down to the year the list put there.
  std::vector<std::pair<const char*, Selection>> undone;
};

void PrintTo(const UndoCase& row, std::ostream* out) {
  *out << row.name;
}

const UndoCase kUndoCases[] = {
    {"BackspaceOverASelection",
     [](QLineEdit* box) {
       SelectTheLastTwoDigits(box);
       QTest::keyClick(box, Qt::Key_Backspace);
     },
     "20",
     {{"2024", {2, 2, 2}}}},
    {"Cut",
     [](QLineEdit* box) {
       SelectTheLastTwoDigits(box);
       QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
     },
     "20",
     {{"2024", {2, 2, 2}}}},
    {"PasteOverASelection",
     [](QLineEdit* box) {
       QApplication::clipboard()->setText("30");
       SelectTheLastTwoDigits(box);
       QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
     },
     "2030",
     {{"2024", {2, 2, 2}}}},
    {"TypingInTwoPlaces",
     [](QLineEdit* box) {
       QTest::keyClick(box, Qt::Key_Home);
       QTest::keyClick(box, Qt::Key_Right);
       QTest::keyClicks(box, "1");
       QTest::keyClick(box, Qt::Key_End);
       QTest::keyClicks(box, "9");
     },
     "210249",
     {{"21024", {5, -1, 0}}, {"2024", {1, -1, 0}}}},
};

class YearBoxUndo : public MainWindow, public testing::WithParamInterface<UndoCase> {};

TEST_P(YearBoxUndo, GivesBackTheTextWithItsCaretAndSelectionAndRedoes) {
  const UndoCase& c = GetParam();
  ClickYear("2024");
  QLineEdit* box = YearBox();
  box->setFocus();
  c.edit(box);
  ASSERT_EQ(box->text(), c.edited);

  for (const auto& [text, selection] : c.undone) {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(SelectionOf(box), selection) << text;
  }
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "2024") << "the year the list put there is where the history begins";
  for (std::size_t i = 0; i < c.undone.size(); ++i) {
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  EXPECT_EQ(box->text(), c.edited);
}

INSTANTIATE_TEST_SUITE_P(Edits, YearBoxUndo, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase>& row) {
                           return std::string{row.param.name};
                         });

// The box's own menu, as the right button opens it: its first entry undoes.
TEST_F(MainWindow, TheYearBoxsMenuUndoes) {
  ClickYear("2024");
  QLineEdit* box = YearBox();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "5");
  bool undo_enabled = false;
  QTimer::singleShot(0, [&undo_enabled] {  // Qt calls it: it checks nothing itself
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* undo = menu != nullptr ? menu->actions().value(0) : nullptr;
    if (undo == nullptr) return;
    undo_enabled = undo->isEnabled();
    menu->close();
    undo->trigger();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &event);
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "2024"; }));
  EXPECT_TRUE(undo_enabled);
}

}  // namespace
