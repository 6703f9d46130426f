// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The basic types every part of the platform layer and the program share.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

// Texts are UTF-8 throughout.
using String = std::string;

// The root of the platform's classes: whatever raises an event is passed to its handler as one.
class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event handler; it receives the object that raised the event.
using TNotifyEvent = std::function<void(TObject* sender)>;

// A failure the platform reports to the user in its error box. The message is shown as it stands.
class Exception : public std::exception {
 public:
  explicit Exception(String message) : message_(std::move(message)) {}
  // The whole message, even where it holds a NUL character (a pasted text may).
  const String& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  String message_;
};

// A text that does not convert to the number or date asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index outside a list's rows.
class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

// A date that a control cannot take.
class EDateTimeError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
