// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A matcher for the platform's failures: the callable throws the exception class given, with
// exactly the message given (compared whole, so a NUL character inside it counts).
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/system.hpp"

template <class Failure>
auto ThrowsWithMessage(const std::string& message) {
  return testing::Throws<Failure>(testing::Property(&platform::Exception::Message, message));
}
