// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The platform's own texts in the user's language: a catalogue is built into the program for every
// language of Qt's own (catalogues_test.py holds each to the code), and a shown calendar speaks the
// language loaded, also when it changes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "calendar_form.hpp"
#include "children.hpp"
#include "platform/form_definition.hpp"
#include "platform/qt/month_calendar.hpp"
#include "platform/qt/widgets.hpp"

namespace platform {
namespace {

// Every language Qt's own translations come in on this machine (qtbase_<language>.qm), English
// too: the code is written in English, yet without a catalogue of its own a user whose languages
// are English, then French, would read French.
TEST(PlatformTranslations, EveryLanguageOfQtsOwnHasACatalogue) {
  const QDir qt_translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const QStringList qt_files = qt_translations.entryList({QStringLiteral("qtbase_*.qm")});
  ASSERT_GE(qt_files.size(), 20) << "Qt's translations are not installed";
  for (QString language : qt_files) {
    language = language.sliced(7).chopped(3);  // qtbase_pt_BR.qm: pt_BR
    QTranslator translator;
    ASSERT_TRUE(translator.load(QLocale(language), QStringLiteral("platform"), QStringLiteral("_"),
                                QStringLiteral(":/i18n")))
        << language.toStdString();
    EXPECT_FALSE(translator.isEmpty()) << language.toStdString();
  }
}

struct Spoken {
  QString today_line, previous, next, days;
};

Spoken SpokenBy(const QWidget* calendar) {
  return {ChildOf<QLabel>(calendar, "TodayLine")->text().section(' ', 0, 0),
          ChildOf<QToolButton>(calendar, "qt_calendar_prevmonth")->accessibleName(),
          ChildOf<QToolButton>(calendar, "qt_calendar_nextmonth")->accessibleName(),
          ChildOf<QAbstractItemView>(calendar)->accessibleName()};
}

// The tests run on a Spanish desktop; German is loaded over it, then taken away again.
TEST(PlatformTranslations, AShownCalendarSpeaksTheLanguageLoaded) {
  CalendarForm form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(form)));
  const QWidget* calendar = WidgetOf(*form.Calendar);  // Qt's calendar and the line of today
  const auto expect = [&](const Spoken& wanted, const char* language) {
    const Spoken said = SpokenBy(calendar);
    EXPECT_EQ(said.today_line, wanted.today_line) << language;
    EXPECT_EQ(said.previous, wanted.previous) << language;
    EXPECT_EQ(said.next, wanted.next) << language;
    EXPECT_EQ(said.days, wanted.days) << language;
  };
  const Spoken spanish{"Hoy:", "Mes anterior", "Mes siguiente", QString::fromUtf8("Días")};
  expect(spanish, "es");

  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("platform_de"), QStringLiteral(":/i18n")));
  QCoreApplication::installTranslator(&german);
  QCoreApplication::processEvents();  // the change of language reaches the widgets
  expect({"Heute:", "Vorheriger Monat", QString::fromUtf8("Nächster Monat"), "Tage"}, "de");
  QCoreApplication::removeTranslator(&german);
  QCoreApplication::processEvents();
  expect(spanish, "es again");
}

}  // namespace
}  // namespace platform
