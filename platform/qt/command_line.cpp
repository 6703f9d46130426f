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

// Qt's own options are unknown to the parser until Qt's application object has taken them: an
// unknown option waits for it. Help on them (--help-all) waits too.
void CommandLine::AnswerWithoutADisplay(QCoreApplication& core) {
  if (!parser_.parse(QCoreApplication::arguments())) return;
  if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("version"))) {
    parser_.process(core);  // prints, and ends the program
  }
  RefuseArguments();
}

void CommandLine::Answer(QCoreApplication& application) {
  if (!parser_.parse(QCoreApplication::arguments())) Refuse(parser_.errorText());
  RefuseArguments();
  parser_.process(application);  // --help, --help-all and --version print and end the program
}

void CommandLine::RefuseArguments() {
  const QStringList arguments = parser_.positionalArguments();
  if (!arguments.isEmpty()) Refuse(tr("Unexpected argument '%1'.").arg(arguments.constFirst()));
}

void CommandLine::Refuse(const QString& why) {
  const QString program = QCoreApplication::applicationName();
  std::fprintf(stderr, "%s: %s %s\n", qUtf8Printable(program), qUtf8Printable(why),
               qUtf8Printable(tr("Try '%1 --help' for more information.").arg(program)));
  std::exit(2);
}

}  // namespace platform
