/*
 * Prints invalid-case reports on stdout with no line end; an internal error flushes stdout, writes
 * to stderr and ends the program with EXIT_FAILURE.
 */
#include "RozoRuzavaZed/rules/Diagnostics.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "Dovorud/Dovorud.h"

namespace RozoRuzavaZed {

void ReportInvalidCase(const char* procedure) { std::printf("Invalid Case in %s", procedure); }

void ReportInvalidCase(const char* procedure, int64_t value) {
  std::printf("Invalid Case in %s%5" PRId64, procedure, value);
}

void StopOnInternalError(const char* procedure) {
  // Flushed first so that a pending report shows before the error line.
  std::fflush(stdout);
  std::fprintf(stderr, "\nZANDoPLEX: internal error in %s; the game cannot go on.\n", procedure);
  Dovorud::EndProgram(EXIT_FAILURE);
}

}  // namespace RozoRuzavaZed
