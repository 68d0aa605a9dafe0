#ifndef URL_HTTP_H
#define URL_HTTP_H

#include <string>

// Downloads files over HTTP(S) with libcurl's easy interface. Certificate
// and host checks stay on, and a download only ever creates a plain file
// name inside the folder it is given.
class UrlHttp {
 public:
  static UrlHttp* instance();
  static void release();

  void initialize();
  bool initialized() const { return _initialized; }
  int connectToInternet();
  int disconnectFromInternet();
  // Fetches url into localFile. 0, or -1 (logged).
  int downloadFile(const std::string& url, const std::string& localFile);
  // The same, for a bare file name inside folder: refuses names that are
  // empty, absolute, contain a path separator, or are "." or "..".
  int downloadFile(const std::string& url, const std::string& folder, const std::string& fileName);

  static bool isSafeFileName(const std::string& fileName);
  // libcurl's write callback.
  static size_t writeFile(void* data, size_t size, size_t count, void* target);

 private:
  UrlHttp() {}
  ~UrlHttp();
  UrlHttp(const UrlHttp&) = delete;
  UrlHttp& operator=(const UrlHttp&) = delete;

  bool _initialized = false;
  void* _handle = nullptr;

  static UrlHttp* _instance;
};

#endif
