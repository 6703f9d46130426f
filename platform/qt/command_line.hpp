// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The command line, as Qt programs have it: --help and --version, Qt's own options (-style,
// -platform, ...), which Qt's application object takes, and nothing else.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>

namespace platform {

class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(platform::CommandLine)

 public:
  CommandLine();

  // Before Qt opens a display, with Qt's core alone: where the arguments ask for help or the
  // version, prints it to stdout and ends the program with status 0; where they hold a plain
  // argument, refuses it as below.
  void AnswerWithoutADisplay(QCoreApplication& core);

  // Once Qt's application object has taken its own options: help and the version as above (with
  // Qt's options in --help-all); anything else ends the program with one line on stderr, and
  // status 2.
  void Answer(QCoreApplication& application);

 private:
  void RefuseArguments();
  [[noreturn]] static void Refuse(const QString& why);

  QCommandLineParser parser_;
};

}  // namespace platform
