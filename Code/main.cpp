/*
 * Boots the game: names the per-user folder, opens the log in it, locates the resources, then runs
 * the application's event loop, but only if initialize() returns 0. A missing resource folder is
 * logged and does not stop the start by itself.
 */
#include <cstdlib>
#include <ctime>

#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"

int main() {
  SysSystem* system = SysSystem::instance();
  system->setApplicationDirectoryName("Trendora");
  // Naming the log creates the per-user folder before anything is logged.
  const std::string log_path =
      system->getApplicationDirectory() + system->getDirectoryDelimiter() + "trlog.txt";
  game_log_file.open(log_path.c_str(), std::ios::out | std::ios::trunc);
  system->setResourcePath(SysSystem::findResourceDirectory(SysSystem::getExecutablePath()));
  SYS_LOG("Resource path: " << system->getResourcePath());
  if (!SysSystem::doesDirectoryExist(system->getResourcePath())) {
    SYS_LOG("ERROR! Resource folder not found: " << system->getResourcePath());
  }
  std::srand(static_cast<unsigned int>(std::time(nullptr)));

  AppBase* application = SysAllocation::create<TrendoraApplication>();
  if (application->initialize() == 0) {
    application->eventLoop();
    application->shutdown();
  }
  // The application is deleted before the release, so its destructor still runs with SysSystem in
  // place.
  delete application;
  SysSystem::release();
  return 0;
}
