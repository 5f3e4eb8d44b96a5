// Console reports of a selection over a value that should not occur.
#pragma once

#include <cstdint>

namespace RozoRuzavaZed {

// "Invalid Case in <procedure>", no line end; the game carries on with a harmless default.
void ReportInvalidCase(const char* procedure);
// The same followed by the value right-aligned in a field of 5 characters.
void ReportInvalidCase(const char* procedure, int64_t value);
// For internal errors the game cannot carry on from: says so on stderr and ends the program.
[[noreturn]] void StopOnInternalError(const char* procedure);

}  // namespace RozoRuzavaZed
