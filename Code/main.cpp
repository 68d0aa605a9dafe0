#include <cstdlib>
#include <ctime>
#include <new>

#include "AppBase.h"
#include "GphCamera.h"
#include "GphWindow.h"
#include "SysLog.h"
#include "SysSystem.h"

namespace {

// Stand-in for the game's application object until the screens exist: opens
// the game's window and draws empty frames until the window is closed.
class FirstApplication : public AppBase {
 public:
  void processInitialize() override {
    _application_window = GphWindow::instance(800, 600, 24, false, true, 1.0, 10000.0, 45.0, 400.0, "", true);
    if (_application_window == nullptr) return;
    _application_window->setWindowTitle("Trendora Boutique");
    _application_window->getCamera()->setLocation(ShpCoord(400.0, 300.0, 0.0));
  }

  void processEventLoop(unsigned int) override {
    _application_window->clearScreen();
    _application_window->flip();
  }
};

// The one place that chooses the game's application object.
AppBase* createApplication() { return new (std::nothrow) FirstApplication(); }

}  // namespace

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

  AppBase* application = createApplication();
  if (application == nullptr) {
    SYS_LOG("New failed");
    return 0;
  }
  if (application->initialize() == 0) {
    application->eventLoop();
    application->shutdown();
  }
  delete application;
  SysSystem::release();
  return 0;
}
