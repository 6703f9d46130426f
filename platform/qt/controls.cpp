// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/controls.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/application.hpp"
#include "platform/forms.hpp"
#include "platform/qt/legible_colours.hpp"
#include "platform/qt/list_box_widget.hpp"
#include "platform/qt/month_calendar.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace platform {

namespace {

// The window text is every widget's own foreground already.
void ApplyFontColor(QWidget& widget, TColor color) {
  // A colour with a palette role is set as that role, so the widget follows the palette when the
  // theme changes. Other colours go on as fixed values, with the legibility helper in charge.
  if (const auto role = PaletteRoleOf(color)) {
    if (role != QPalette::WindowText) widget.setForegroundRole(*role);
    return;
  }
  KeepInkLegible(widget, ToQColor(color));
}

// The new widget's Qt parent is the form's client area, so it scrolls with the other controls, and
// its position counts from that area's top left corner.
template <class Widget>
std::unique_ptr<TControl::Native> New(TForm& owner) {
  return std::make_unique<TControl::Native>(
      TControl::Native{new Widget(WindowOf(owner)->Client())});
}

}  // namespace

// A negative TabOrder overrules TabStop: with TabOrder -1 and TabStop true, tab_stop_ is still
// false.
TControl::TControl(TForm& owner, std::unique_ptr<Native> native,
                   const ControlProperties& properties)
    : owner_(owner),
      native_(std::move(native)),
      tab_order_(properties.TabOrder),
      tab_stop_(properties.TabStop && properties.TabOrder >= 0) {
  QWidget* widget = native_->widget;
  widget->setObjectName(ToQString(properties.Name));
  const TBounds& bounds = properties.Bounds;
  widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  widget->setFont(ToQFont(properties.Font));
  ApplyFontColor(*widget, properties.Font.Color);
  if (!properties.AccessibleName.empty()) {
    widget->setAccessibleName(ToQString(properties.AccessibleName));
  }
  // A control that is in the order but is no tab stop can still be focused by a click. With a
  // negative order the widget keeps its own focus policy.
  if (properties.TabOrder >= 0 && !properties.TabStop) widget->setFocusPolicy(Qt::ClickFocus);
}

// Defaulted here because unique_ptr can delete a Native only where that type is complete.
TControl::~TControl() = default;

void TControl::SetVisible(bool visible) {
  native_->widget->setVisible(visible);
}

TLabel::TLabel(TForm& owner, const ControlProperties& properties)
    : TControl(owner, New<QLabel>(owner), properties) {
  auto* label = WidgetOf<QLabel>(*this);
  label->setText(ToQString(properties.Caption));
  // Markup in a caption, such as <b>, is shown as typed.
  label->setTextFormat(Qt::PlainText);
  // This replaces the designed width and height by what the text needs; the position stays. It has
  // to follow the font, set in the base constructor, and the text.
  label->adjustSize();
}

void TStrings::Add(const String& text) {
  // The item has no owner until addItem hands it to the list.
  auto* item = new QListWidgetItem(ToQString(text));
  // With a height of 0 the row gets no hint and takes its natural size.
  if (item_height_ > 0) item->setSizeHint(QSize(0, item_height_));
  WidgetOf<ListBoxWidget>(list_)->addItem(item);
}

String TStrings::operator[](int index) const {
  // Qt gives null for a row outside the list, so in a list of three both -1 and 3 throw.
  const QListWidgetItem* row = WidgetOf<ListBoxWidget>(list_)->item(index);
  if (row == nullptr) {
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return row->text().toStdString();
}

TListBox::TListBox(TForm& owner, const ControlProperties& properties)
    : TControl(owner, New<ListBoxWidget>(owner), properties), items_(*this, properties) {
  auto* list = WidgetOf<ListBoxWidget>(*this);
  // With the list as context, the connection ends when the widget is destroyed.
  QObject::connect(list, &ListBoxWidget::userSelected, list,
                   [this] { CallHandler(OnClick, this); });
}

int TListBox::ItemIndex() const {
  const auto* list = WidgetOf<ListBoxWidget>(*this);
  // Read from the selection, not the current row, since Qt can have a current row that isn't
  // selected.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void TListBox::SetItemIndex(int index) {
  WidgetOf<ListBoxWidget>(*this)->SelectRowQuietly(index);
}

TEdit::TEdit(TForm& owner, const ControlProperties& properties)
    : TControl(owner, New<QLineEdit>(owner), properties) {}

String TEdit::Text() const {
  return WidgetOf<QLineEdit>(*this)->text().toStdString();
}

void TEdit::SetText(const String& text) {
  // Qt clears the box's undo history here, so Ctrl+Z can't bring back the earlier text.
  WidgetOf<QLineEdit>(*this)->setText(ToQString(text));
}

TBitBtn::TBitBtn(TForm& owner, const ControlProperties& properties)
    : TControl(owner, New<QPushButton>(owner), properties) {
  auto* button = WidgetOf<QPushButton>(*this);
  button->setText(ToQString(properties.Caption));
  // Return and Enter press the focused button, as Space does; in a window that is no dialog no
  // button is the default, so Return in an edit box presses none.
  button->setAutoDefault(true);
  const bool closes = properties.Kind == bkClose;
  if (closes) {
    OnEveryPalette(*button, [button] {
      const QPalette& colours = button->palette();
      button->setIcon(QIcon());  // the style's own picture again, for the new ground
      // The roles are asked of the button because ApplyFontColor may have given it another
      // foreground role.
      KeepPictureLegible(*button, QStyle::SP_DialogCloseButton,
                         colours.color(button->backgroundRole()),
                         colours.color(button->foregroundRole()));
    });
  }
  QObject::connect(button, &QPushButton::clicked, button, [this, closes] {
    // CallHandler lets no exception out, so a Close button closes its form even when OnClick
    // fails, once the error has been shown.
    CallHandler(OnClick, this);
    if (closes) Owner().Close();
  });
}

TMonthCalendar::TMonthCalendar(TForm& owner, const ControlProperties& properties)
    : TControl(owner, New<MonthCalendarWidget>(owner), properties) {
  // Screen readers know the control by Qt's calendar; the line of today is read beside it.
  auto* box = WidgetOf<MonthCalendarWidget>(*this);
  // The base constructor named the outer box; the name moves to the calendar inside and is cleared
  // outside.
  box->View()->setAccessibleName(box->accessibleName());
  box->setAccessibleName(QString());
}

void TMonthCalendar::SetDate(TDate date) {
  MonthCalendarView* calendar = WidgetOf<MonthCalendarWidget>(*this)->View();
  // An impossible date, such as 30 February, becomes a null QDate and is refused below, like one
  // out of range; the calendar then keeps its date. Both limits are themselves accepted.
  const QDate wanted = date.ok() ? ToQDate(date) : QDate();
  if (!wanted.isValid() || wanted < calendar->minimumDate() || wanted > calendar->maximumDate()) {
    throw EDateTimeError("Failed to set calendar date or time");
  }
  calendar->SelectDate(wanted);
}

}  // namespace platform
