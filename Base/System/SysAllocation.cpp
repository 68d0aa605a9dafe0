/*
 * Logs a failed allocation and ends the process with status 0.
 */
#include "SysAllocation.h"

#include <cstdlib>

#include "SysLog.h"

void SysAllocation::exitOnFailedAllocation() {
  SYS_LOG("New failed");
  std::exit(0);
}
