/*
 * Defines the one stream that SYS_LOG writes its lines to.
 */
#include "SysLog.h"

std::ofstream game_log_file;
