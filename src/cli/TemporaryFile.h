#pragma once
// The temporary file of an output being written, removed when the process
// is ended by SIGINT, SIGTERM, SIGHUP or SIGPIPE; the process then ends by
// the same signal, so its parent sees the usual status.
#include <string>

namespace cli {

// Makes a temporary file from pattern (ending in XXXXXX, which mkstemp fills
// in) and keeps its name for the signal handlers; returns its descriptor, or
// -1 with errno set.
int MakeTemporaryFile(std::string& pattern);
// The file is gone or has become the output: the handlers forget it.
void ForgetTemporaryFile();

}  // namespace cli
