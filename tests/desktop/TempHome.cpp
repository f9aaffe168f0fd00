// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/TempHome.h"

#include <QProcess>
#include <QStandardPaths>

namespace landlord::testing {

namespace {
constexpr int ProgramTimeoutMs = 20000;
}

int RunProgram(const QString& program, const QStringList& arguments, QString* output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // waitForFinished is false both for a program that never started and for one still running at
  // the limit; a crash also gives -1. In these cases output is left as it was.
  if (!process.waitForFinished(ProgramTimeoutMs) || process.exitStatus() != QProcess::NormalExit) return -1;
  if (output) *output = QString::fromUtf8(process.readAll());
  return process.exitCode();
}

bool HasProgram(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace landlord::testing
