#ifndef SYS_LOG_H
#define SYS_LOG_H

#include <fstream>

// The game's log, "trlog.txt" in the per-user directory. Opened once at
// start-up; a stream that never opened silently drops every line.
extern std::ofstream game_log_file;

// Writes one log line: "<source path> : <line> : <message and values>".
// Usage: SYS_LOG("ERROR! Failed to load image " << name);
#define SYS_LOG(message) (game_log_file << __FILE__ << " : " << __LINE__ << " : " << message << std::endl)

#endif
