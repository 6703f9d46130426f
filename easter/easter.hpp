// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The Easter calculation: Easter Sunday of any year, and the texts that present it. Pure C++ with
// the standard library only, so it builds and is tested without the window.
#pragma once

#include "easter/computus.hpp"      // IWYU pragma: export
#include "easter/result_texts.hpp"  // IWYU pragma: export
