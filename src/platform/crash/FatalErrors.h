#pragma once

#include <string>

/// Writes a report when the process dies of a signal or of an uncaught exception, and then lets it die as it would
/// have. Main thread only.
namespace Trunel::Crash::FatalErrors {

/// Takes only the signals that nobody handles, so a virtual machine or a sanitizer that came first keeps its own.
void Catch();
/// Gives back what nobody has taken over since, and writes no more reports.
void Release();

/// The report's file, and what it says before the error. Composed in advance, since a signal handler cannot.
void Prepare(std::string path, std::string preamble);

} // namespace Trunel::Crash::FatalErrors
