// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The default error display: a modal box with the error icon, the application's title and one
// button. It shows a message of any length, left to right, in a box that fits a small screen.
#pragma once

#include <QString>

class QWidget;

namespace platform {

void ShowErrorBox(const QString& title, const QString& message, QWidget* parent);

}  // namespace platform
