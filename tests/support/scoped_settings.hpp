// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The application's default locale and palette, changed for a test and given back when it ends,
// however it ends (a failed assertion returns early).
#pragma once

#include <QApplication>
#include <QLocale>
#include <QPalette>

class ScopedDefaultLocale {
 public:
  ScopedDefaultLocale() = default;
  explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedDefaultLocale() { QLocale::setDefault(before_); }
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

 private:
  const QLocale before_;
};

class ScopedPalette {
 public:
  ScopedPalette() = default;
  explicit ScopedPalette(const QPalette& palette) { QApplication::setPalette(palette); }
  ~ScopedPalette() { QApplication::setPalette(before_); }
  ScopedPalette(const ScopedPalette&) = delete;
  ScopedPalette& operator=(const ScopedPalette&) = delete;

  const QPalette& Before() const { return before_; }

 private:
  const QPalette before_ = QApplication::palette();
};
