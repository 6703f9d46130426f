// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The one way the window tests reach a widget's child: where there is none (a Qt release that
// renamed its own), the test that asked fails there, as a failed ASSERT ends it (the window tests'
// entry makes fatal failures end the test), and the run goes on. Code that Qt calls back (event
// filters, timers) checks for null instead, as nothing may leave it by an exception.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

// The child of that class, and of that object name where one is given.
template <class Child>
Child* ChildOf(const QObject* parent, const char* name = nullptr) {
  auto* child = parent == nullptr ? nullptr
                : name == nullptr ? parent->findChild<Child*>()
                                  : parent->findChild<Child*>(QString::fromLatin1(name));
  if (child == nullptr) {
    [&] {
      FAIL() << "no " << Child::staticMetaObject.className() << (name == nullptr ? "" : " named ")
             << (name == nullptr ? "" : name) << " in "
             << (parent == nullptr ? "no widget" : parent->metaObject()->className());
    }();
  }
  return child;
}
