// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The controls a form holds: labels, lists, edit boxes, buttons and a month calendar, each drawn by
// a widget its form owns.
#pragma once

#include <memory>
#include <string_view>

#include "platform/dates.hpp"
#include "platform/graphics.hpp"
#include "platform/system.hpp"

namespace platform {

class TForm;

struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

enum TBitBtnKind {
  bkCustom,  // no picture and no action of its own
  bkClose,   // the desktop's close picture; a click closes the form
};

// What a form definition says of one control. Each class takes what applies to it.
struct ControlProperties {
  std::string_view Name = {};
  TBounds Bounds = {};
  TFont Font = {};
  int TabOrder = -1;  // place in the Tab order, or -1 for a control that takes no focus
  bool TabStop = true;
  std::string_view Caption = {};
  std::string_view AccessibleName = {};  // what a screen reader announces, if not what is shown
  int ItemHeight = 0;                    // TListBox: the height of a row
  TBitBtnKind Kind = bkCustom;           // TBitBtn
};

class TControl : public TObject {
 public:
  // The widget behind the control, which only the platform knows.
  struct Native;

  ~TControl() override;

  int TabOrder() const { return tab_order_; }
  bool TabStop() const { return tab_stop_; }

  // A hidden control is not drawn, takes no clicks and is skipped by Tab.
  void SetVisible(bool visible);

 protected:
  TControl(TForm& owner, std::unique_ptr<Native> native, const ControlProperties& properties);
  TForm& Owner() const { return owner_; }

 private:
  TForm& owner_;
  std::unique_ptr<Native> native_;
  int tab_order_;
  bool tab_stop_;
};

class TLabel : public TControl {
 public:
  TLabel(TForm& owner, const ControlProperties& properties);
};

// The rows of a list.
class TStrings {
 public:
  TStrings(TControl& list, const ControlProperties& properties)
      : list_(list), item_height_(properties.ItemHeight) {}
  // Appends a row at the end; raises no event.
  void Add(const String& text);
  // The text of a row; an index outside the rows throws EStringListError.
  String operator[](int index) const;

 private:
  TControl& list_;
  int item_height_;
};

// A list of text rows; one row at a time can be selected.
class TListBox : public TControl {
 public:
  TListBox(TForm& owner, const ControlProperties& properties);
  TStrings& Items() { return items_; }

  // The selected row's zero-based index, or -1 when none is.
  int ItemIndex() const;
  // Selects a row and scrolls it into view, raising no event. An index outside the rows selects
  // nothing.
  void SetItemIndex(int index);

  // Raised when the user selects a row with the mouse or the keyboard.
  TNotifyEvent OnClick;

 private:
  TStrings items_;
};

// A one-line edit box, with the desktop's own undo and menu; its text is at most 32,767 characters
// long (a longer paste is cut there).
class TEdit : public TControl {
 public:
  TEdit(TForm& owner, const ControlProperties& properties);
  String Text() const;
  // Replaces the whole text, which starts a new undo history.
  void SetText(const String& text);
};

// A push button with an optional picture. An "&" in the caption underlines the next letter, and
// Alt with that letter presses the button.
class TBitBtn : public TControl {
 public:
  TBitBtn(TForm& owner, const ControlProperties& properties);

  TNotifyEvent OnClick;
};

// A calendar of one month with today marked, from 15 October 1582 to 31 December 9999.
class TMonthCalendar : public TControl {
 public:
  TMonthCalendar(TForm& owner, const ControlProperties& properties);
  // Selects the day and brings its month into view. A date outside the calendar's range throws
  // EDateTimeError and leaves the calendar as it was.
  void SetDate(TDate date);
};

}  // namespace platform
