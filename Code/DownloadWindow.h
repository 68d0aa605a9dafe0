#ifndef DOWNLOAD_WINDOW_H
#define DOWNLOAD_WINDOW_H

#include <list>
#include <string>

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class TrendoraApplication;
class UiButton;
class UiFont;
class UiSlider;
class UiTextBox;

// The add-on dialog over the main menu. Built at start-up; this game has no
// button that opens it and its download steps do nothing yet.
class DownloadWindow : public UiWindow {
 public:
  explicit DownloadWindow(TrendoraApplication& application);
  virtual ~DownloadWindow();

  void startDownload() {}
  void readFileList() {}
  void writeFileList() {}
  void identifyMissingFiles(std::list<std::string>&) {}
  bool hasFile(const std::string& name) const;
  void updateControlSensitivities();

  void keyPressed(char c) override;
  void buttonClick(int id) override;

  UiButton* getCloseButton() const { return _close_button; }
  UiTextBox* getStatusBox() const { return _status_box; }
  UiSlider* getProgressSlider() const { return _progress_slider; }

 private:
  TrendoraApplication& _application;
  UiFont* _font = nullptr;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  UiButton* _close_button = nullptr;
  UiTextBox* _status_box = nullptr;
  UiSlider* _progress_slider = nullptr;
  std::list<std::string> _files;
  bool _download_finished = false;
};

#endif
