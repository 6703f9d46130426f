#include "platform/controls.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/application.hpp"
#include "platform/forms.hpp"
#include "platform/qt/edit_widget.hpp"
#include "platform/qt/legible_ink.hpp"
#include "platform/qt/list_box_widget.hpp"
#include "platform/qt/month_calendar_widget.hpp"
#include "platform/qt/qt_conversions.hpp"

namespace platform {

namespace {

// The caption as a screen reader should say it: without the "&" that marks the shortcut letter.
QString SpokenCaption(std::string_view caption) {
  QString spoken = ToQString(caption);
  spoken.remove(QLatin1Char('&'));
  return spoken;
}

// A system colour is a role of the theme's palette, so that a theme switched while the program
// runs reaches the text too; the window text is every widget's own foreground already.
void ApplyFontColor(QWidget& widget, TColor color) {
  if (const auto role = PaletteRoleOf(color)) {
    if (role != QPalette::WindowText) widget.setForegroundRole(*role);
    return;
  }
  KeepInkLegible(widget, ToQColor(color));
}

}  // namespace

// ---- TControl

TControl::TControl(TForm& owner, QWidget* widget, const ControlProperties& properties)
    : owner_(owner),
      widget_(widget),
      tab_order_(properties.TabOrder),
      tab_stop_(properties.TabStop && properties.TabOrder >= 0) {
  widget->setObjectName(ToQString(properties.Name));
  const TBounds& bounds = properties.Bounds;
  widget->setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  widget->setFont(ToQFont(properties.Font));
  ApplyFontColor(*widget, properties.Font.Color);
  widget->setAccessibleName(properties.AccessibleName.empty()
                                ? SpokenCaption(properties.Caption)
                                : ToQString(properties.AccessibleName));
  if (properties.TabOrder >= 0 && !properties.TabStop) widget->setFocusPolicy(Qt::ClickFocus);
}

TControl::~TControl() = default;

String TControl::Name() const {
  return FromQString(widget_->objectName());
}

bool TControl::Visible() const {
  return !widget_->isHidden();
}

void TControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

// ---- TLabel

TLabel::TLabel(TForm& owner, const ControlProperties& properties)
    : TControl(owner, new QLabel(owner.ClientHandle()), properties) {
  auto* label = static_cast<QLabel*>(Handle());
  label->setText(ToQString(properties.Caption));
  label->setTextFormat(Qt::PlainText);
  label->adjustSize();  // a label sizes itself to its caption
}

// ---- TListBox and its rows

void TStrings::Add(const String& text) {
  auto* item = new QListWidgetItem(ToQString(text));
  if (item_height_ > 0) item->setSizeHint(QSize(0, item_height_));
  list_.addItem(item);
}

int TStrings::Count() const {
  return list_.count();
}

String TStrings::operator[](int index) const {
  const QListWidgetItem* row = list_.item(index);
  if (row == nullptr) {
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return FromQString(row->text());
}

TListBox::TListBox(TForm& owner, const ControlProperties& properties)
    : TControl(owner, new ListBoxWidget(owner.ClientHandle()), properties),
      list_(static_cast<ListBoxWidget*>(Handle())),
      items_(*list_, properties.ItemHeight) {
  QObject::connect(list_, &ListBoxWidget::userSelected, list_,
                   [this] { CallHandler(OnClick, this); });
}

int TListBox::ItemIndex() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void TListBox::SetItemIndex(int index) {
  list_->SelectRowQuietly(index);
}

// ---- TEdit

TEdit::TEdit(TForm& owner, const ControlProperties& properties)
    : TControl(owner, new EditWidget(owner.ClientHandle()), properties),
      edit_(static_cast<EditWidget*>(Handle())) {}

String TEdit::Text() const {
  return FromQString(edit_->text());
}

void TEdit::SetText(const String& text) {
  edit_->Replace(ToQString(text));
}

// ---- TBitBtn

TBitBtn::TBitBtn(TForm& owner, const ControlProperties& properties)
    : TControl(owner, new QPushButton(owner.ClientHandle()), properties) {
  auto* button = static_cast<QPushButton*>(Handle());
  button->setText(ToQString(properties.Caption));
  // Return and Enter press the focused button, as Space does, like buttons on every desktop. In a
  // window that is no dialog no button is the default one, so Return in an edit box presses none.
  button->setAutoDefault(true);
  const bool closes = properties.Kind == bkClose;
  if (closes) button->setIcon(button->style()->standardIcon(QStyle::SP_DialogCloseButton));
  QObject::connect(button, &QPushButton::clicked, button, [this, closes] {
    CallHandler(OnClick, this);
    if (closes) Owner().Close();
  });
}

// ---- TMonthCalendar

TMonthCalendar::TMonthCalendar(TForm& owner, const ControlProperties& properties)
    : TControl(owner, new MonthCalendarWidget(owner.ClientHandle()), properties),
      calendar_(static_cast<MonthCalendarWidget*>(Handle())) {
  calendar_->SetAccessibleNames(calendar_->accessibleName(), QStringLiteral("Días"));
}

TDate TMonthCalendar::Date() const {
  return FromQDate(calendar_->SelectedDate());
}

void TMonthCalendar::SetDate(TDate date) {
  const QDate wanted = date.ok() ? ToQDate(date) : QDate();
  if (!wanted.isValid() || wanted < MonthCalendarWidget::FirstDate() ||
      wanted > MonthCalendarWidget::LastDate()) {
    throw EDateTimeError("Failed to set calendar date or time");
  }
  calendar_->SelectDate(wanted);
}

}  // namespace platform
