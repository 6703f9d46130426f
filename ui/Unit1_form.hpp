// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The form definition of TForm1: the window and its nine controls, as data.
#pragma once

#include "platform/form_definition.hpp"
#include "ui/Unit1.hpp"

const platform::FormDefinition<TForm1>& Form1Definition();
