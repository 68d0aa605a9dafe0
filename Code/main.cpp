#include <cstdlib>
#include <ctime>
#include <iostream>

#include "CommandLine.h"
#include "GphWindow.h"
#include "InstanceLock.h"
#include "ResourceCheck.h"
#include "ResourceNotice.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"

int main(int argc, char** argv) {
  const int finished = CommandLine::handle(argc, argv, std::cout, std::cerr);
  if (finished >= 0) return finished;

  SysSystem* system = SysSystem::instance();
  system->setApplicationDirectoryName("Trendora");
  // A second copy stops here, before the log of the running one is emptied.
  if (!InstanceLock::acquire(system->getApplicationDirectory())) {
    SysSystem::release();
    return 1;
  }
  // Naming the log creates the per-user folder before anything is logged.
  const std::string log_path =
      system->getApplicationDirectory() + system->getDirectoryDelimiter() + "trlog.txt";
  game_log_file.open(log_path.c_str(), std::ios::out | std::ios::trunc);
  system->setResourcePath(SysSystem::findResourceDirectory(SysSystem::getExecutablePath()));
  SYS_LOG("Resource path: " << system->getResourcePath());
  GphWindow::setDesktopIdentity("net.trendora.Boutique",
                                system->getResourcePath() + "Textures/windowicon.png");
  if (!SysSystem::doesDirectoryExist(system->getResourcePath())) {
    SYS_LOG("ERROR! Resource folder not found: " << system->getResourcePath());
  }
  // Without its letters and first screens the game could only show a blank
  // window: it says why, on standard error and in a window of its own.
  if (const auto problem = ResourceCheck::findProblem(system->getResourcePath())) {
    SYS_LOG("ERROR! Resource " << (problem->found ? "damaged: " : "missing: ") << system->getResourcePath()
                               << problem->file);
    std::cerr << ResourceCheck::errorLine(system->getResourcePath(), *problem) << "\n" << std::flush;
    ResourceNotice::show("Trendora Boutique", ResourceCheck::noticeText(system->getResourcePath(), *problem));
    SysSystem::release();
    return 1;
  }
  std::srand(static_cast<unsigned int>(std::time(nullptr)));

  AppBase* application = SysAllocation::create<TrendoraApplication>();
  if (application->initialize() == 0) {
    application->eventLoop();
    application->shutdown();
  }
  delete application;
  SysSystem::release();
  return 0;
}
