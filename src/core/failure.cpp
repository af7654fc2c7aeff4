// Names of the failure kinds: the command line prints them when an estimate fails, and
// tests and logs name failures by them.
#include "failure.h"

namespace karvello {

const char* failureName(FailureKind kind) {
  switch (kind) {
    case FailureKind::DivisionByZero: return "division by zero";
    case FailureKind::InvalidOperation: return "invalid operation";
    case FailureKind::Overflow: return "overflow";
    case FailureKind::TypeMismatch: return "type mismatch";
    case FailureKind::PrinterNotReady: return "printer not ready";
    case FailureKind::PrinterOutOfPaper: return "printer out of paper";
    case FailureKind::PrinterDeviceFault: return "printer device fault";
    case FailureKind::IllegalArgument: return "illegal argument";
  }
  return "failure";
}

}  // namespace karvello
