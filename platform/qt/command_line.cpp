// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "platform/qt/command_line.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {

CommandLine::CommandLine() {
  parser_.addHelpOption();
  parser_.addVersionOption();
}

bool CommandLine::AnswerableWithoutADisplay(const std::vector<char*>& arguments) {
  QStringList words;
  for (const char* argument : arguments) {
    // An argument vector may end in a null pointer; kept, it would become an empty word and count
    // as a plain argument.
    if (argument != nullptr) words << QString::fromLocal8Bit(argument);
  }
  // parse() fails on options this parser does not know, such as -style, which leaves them to the
  // application object. addHelpOption() makes --help-all known, so it has to be ruled out by name.
  return parser_.parse(words) && !parser_.isSet(QStringLiteral("help-all")) &&
         (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("version")) ||
          !parser_.positionalArguments().isEmpty());
}

void CommandLine::Answer(QCoreApplication& application) {
  // arguments() no longer holds the options the application object took, so those do not fail
  // here.
  if (!parser_.parse(QCoreApplication::arguments())) Refuse(parser_.errorText());
  // As in GNU's tools, --help and --version are answered whatever else was given.
  for (const QString& answered :
       {QStringLiteral("help"), QStringLiteral("help-all"), QStringLiteral("version")}) {
    if (parser_.isSet(answered)) parser_.process(application);  // prints, ends the program
  }
  RefuseArguments();
}

// Returns only when no plain argument is left; otherwise the first one is named.
void CommandLine::RefuseArguments() {
  const QStringList arguments = parser_.positionalArguments();
  if (!arguments.isEmpty()) Refuse(tr("Unexpected argument '%1'.").arg(arguments.constFirst()));
}

void CommandLine::Refuse(const QString& why) {
  const QString program = QCoreApplication::applicationName();
  std::fprintf(stderr, "%s: %s %s\n", qUtf8Printable(program), qUtf8Printable(why),
               qUtf8Printable(tr("Try '%1 --help' for more information.").arg(program)));
  // exit() does not unwind the stack, so the destructors of the callers' local objects do not run.
  std::exit(2);
}

}  // namespace platform
