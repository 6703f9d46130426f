// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// The command line, as Qt programs have it: --help and --version, Qt's own options (-style,
// -platform, ...), which Qt's application object takes, and nothing else.
#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <vector>

namespace platform {

class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(platform::CommandLine)

 public:
  CommandLine();

  // Whether the arguments can be answered before Qt opens a display, with Qt's core alone: they
  // ask for help or the version, or hold a plain argument, and hold no option that only Qt's
  // application object knows (-style, --help-all, ...).
  bool AnswerableWithoutADisplay(const std::vector<char*>& arguments);
  // Once the application object has taken its own options: --help, --help-all and --version print
  // to stdout and end the program with status 0; anything else that is left ends it with one line
  // on stderr, and status 2.
  void Answer(QCoreApplication& application);

 private:
  void RefuseArguments();
  [[noreturn]] static void Refuse(const QString& why);

  QCommandLineParser parser_;
};

}  // namespace platform
