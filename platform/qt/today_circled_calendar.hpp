// Qt's month calendar as the program wants it: from 15 October 1582 to 31 December 9999, no week
// numbers, one day selected, today circled in a red that stands out on any theme, the theme's
// colours kept legible, and Qt's short day names where they fit their columns (single letters where
// not).
#pragma once

#include <QCalendarWidget>
#include <QDate>

class QAbstractItemView;

namespace platform {

class TodayCircledCalendar : public QCalendarWidget {
 public:
  TodayCircledCalendar(QDate first, QDate last, QWidget* parent);

  QDate Today() const { return today_; }
  void SetToday(QDate today);

  // Qt's table of days, the one child whose size the day names must fit.
  QAbstractItemView* Days() const;

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void NameChild(const char* object_name, const QString& spoken);
  void KeepLegible();
  void FitDayNames();
  int TextMargin() const;

  QDate today_;
};

}  // namespace platform
