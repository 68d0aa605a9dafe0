#include "GphPreloader.h"

#include <FreeImage.h>

#include "GphImage.h"
#include "SysFilePreloader.h"

namespace {

void unload(FIBITMAP* bitmap) { FreeImage_Unload(bitmap); }

SysFilePreloader<FIBITMAP*>& preloader() {
  // Lives to the end: workers may outlast static destructors. A file nobody
  // has started on is quicker decoded by the caller than waited for.
  static auto* loader = new SysFilePreloader<FIBITMAP*>(GphImage::decodeQuietly, unload,
                                                         SysFilePreloader<FIBITMAP*>::HAND_BACK);
  return *loader;
}

}  // namespace

void GphPreloader::start(const std::vector<std::string>& paths) { preloader().start(paths); }

bool GphPreloader::take(const std::string& path, FIBITMAP*& bitmap) { return preloader().take(path, bitmap); }

void GphPreloader::finish() { preloader().finish(); }
