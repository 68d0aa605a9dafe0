/*
 * Fetches web files to disk through one reusable libcurl handle. instance() sets up the library,
 * connectToInternet() must then succeed to prepare the handle, and each downloadFile() call points
 * that handle at its own URL and target. During the transfer libcurl passes the incoming bytes to
 * writeFile(), which opens the local file on the first of them. Once the transfer ends,
 * downloadFile() closes the file and removes it if anything went wrong.
 */
#include "UrlHttp.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "SysAllocation.h"
#include "SysLog.h"

UrlHttp* UrlHttp::_instance = nullptr;

namespace {

// Where one transfer's bytes go; the file is opened when the first data arrives.
struct DownloadTarget {
  // Borrowed from the caller's string, which must outlive the transfer.
  const char* local_file;
  FILE* file;
  // Set only once this transfer has opened the file, so a failure before that point never deletes
  // a file that was already there.
  bool created;
};

// Compares whole components: "a/../b" is caught, while "a..b" passes.
bool hasParentComponent(const std::string& path) {
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part == "..") return true;
  return false;
}

}  // namespace

UrlHttp* UrlHttp::instance() {
  if (_instance == nullptr) {
    _instance = SysAllocation::checked(new (std::nothrow) UrlHttp());
    // A failed setup still leaves an instance; its network methods then return -1 because
    // _initialized stays false.
    _instance->initialize();
  }
  return _instance;
}

void UrlHttp::release() {
  if (_instance == nullptr) return;
  delete _instance;
  _instance = nullptr;
}

UrlHttp::~UrlHttp() {
  // The easy handle has to be freed before the library's global state is torn down.
  disconnectFromInternet();
  if (_initialized) curl_global_cleanup();
}

void UrlHttp::initialize() {
  if (_initialized) return;
  if (curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK) {
    _initialized = true;
  } else {
    SYS_LOG("Failed to initialize libcurl");
  }
}

int UrlHttp::connectToInternet() {
  if (!_initialized) return -1;
  // Connecting again replaces the handle, so the earlier one is freed first.
  if (_handle != nullptr) curl_easy_cleanup(static_cast<CURL*>(_handle));
  CURL* handle = curl_easy_init();
  // Stored before the options are set, so that a handle left by a failed setup is still freed by
  // the next connect or disconnect.
  _handle = handle;
  if (handle == nullptr) {
    SYS_LOG("Failed to obtain libcurl handle");
    return -1;
  }
  if (curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &UrlHttp::writeFile) != CURLE_OK) {
    SYS_LOG("Failed to set callback function");
    return -1;
  }
  // Plain web transfers only, with the peer's certificate and name checked
  // (libcurl's defaults, set here so no later change can loosen them).
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // HTTP statuses of 400 and above fail the transfer, so an error page is not saved as the
  // requested file.
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // A silent server must not hang the game.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
  // Together with the next option this aborts a transfer averaging under 1 byte per second for 60
  // seconds; there is no limit on total time, so a slow but moving download can finish.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
  return 0;
}

int UrlHttp::disconnectFromInternet() {
  if (!_initialized) return -1;
  if (_handle != nullptr) curl_easy_cleanup(static_cast<CURL*>(_handle));
  _handle = nullptr;
  return 0;
}

bool UrlHttp::isSafeFileName(const std::string& fileName) {
  return !fileName.empty() && fileName != "." && fileName != ".." &&
         fileName.find_first_of("/\\") == std::string::npos && fileName.find('\0') == std::string::npos;
}

size_t UrlHttp::writeFile(void* data, size_t size, size_t count, void* target) {
  DownloadTarget* download = static_cast<DownloadTarget*>(target);
  // Returning 0 for a non-empty block reports a short write, which ends the transfer with an
  // error.
  if (download == nullptr) return 0;
  if (download->file == nullptr) {
    // Never through a link: the file must be the name it was given.
    const int fd = ::open(download->local_file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    if (fd < 0) return 0;
    download->file = ::fdopen(fd, "wb");
    if (download->file == nullptr) {
      ::close(fd);
      return 0;
    }
    download->created = true;
  }
  // Any count other than size * count makes libcurl abort the transfer.
  return std::fwrite(data, size, count, download->file) * size;
}

int UrlHttp::downloadFile(const std::string& url, const std::string& localFile) {
  if (!_initialized) return -1;
  CURL* handle = static_cast<CURL*>(_handle);
  if (localFile.empty() || hasParentComponent(localFile)) {
    SYS_LOG("ERROR! Refusing to download into " << localFile);
    return -1;
  }
  if (curl_easy_setopt(handle, CURLOPT_URL, url.c_str()) != CURLE_OK) {
    SYS_LOG("Failed to set URL in libcurl");
    return -1;
  }
  DownloadTarget target = {localFile.c_str(), nullptr, false};
  if (curl_easy_setopt(handle, CURLOPT_WRITEDATA, &target) != CURLE_OK) {
    SYS_LOG("Failed to set callback parameters");
    return -1;
  }
  const CURLcode result = curl_easy_perform(handle);
  // The handle must not keep a pointer to this call's target.
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, static_cast<void*>(nullptr));
  bool written = result == CURLE_OK;
  // fclose() comes first in the condition so the file is closed even after a failed transfer. Its
  // result counts because buffered bytes may only reach the disk here.
  if (target.file != nullptr) written = (std::fclose(target.file) == 0) && written;
  if (!written) {
    SYS_LOG("Failed to download file: " << url);
    // A broken transfer leaves no partial file behind.
    if (target.created) std::remove(localFile.c_str());
    return -1;
  }
  return 0;
}

int UrlHttp::downloadFile(const std::string& url, const std::string& folder, const std::string& fileName) {
  if (!isSafeFileName(fileName)) {
    SYS_LOG("ERROR! Refusing to download a file named " << fileName);
    return -1;
  }
  // An empty folder becomes ".", which also keeps the last-character lookup below in range.
  // "saves" and "a.png" give "saves/a.png", and "saves/" gives the same.
  const std::string base = folder.empty() ? std::string(".") : folder;
  return downloadFile(url, base + (base[base.size() - 1] == '/' ? "" : "/") + fileName);
}
