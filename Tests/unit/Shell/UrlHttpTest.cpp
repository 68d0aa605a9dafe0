/*
 * Runs UrlHttp downloads against a small HTTP server inside the test process, so no outside
 * network is needed. LoopbackServer answers a single connection from its own thread, and the
 * fixture supplies a download folder, a fresh log file and the shared UrlHttp instance. The tests
 * call connectToInternet before a transfer that should start, then check the return code, the
 * files left in the folder and the lines in the log. Refused names, links and non-web addresses
 * must fail without writing outside the folder.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "SysLog.h"
#include "TestEnv.h"
#include "UrlHttp.h"

namespace {

// A one-connection HTTP server on the loopback address that answers every
// request with the given status and body.
class LoopbackServer {
 public:
  LoopbackServer(const std::string& status, const std::string& body) {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back the number that url()
    // needs.
    address.sin_port = 0;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(_socket, 1);
    socklen_t length = sizeof(address);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    // The thread starts after listen, so a client may connect before accept is reached and simply
    // waits in the queue. Status and body are captured by copy, since the constructor's references
    // may be gone by the time the thread uses them.
    _thread = std::thread([this, status, body] { serveOnce(status, body); });
  }
  // If no client ever connected, the thread still sits in accept. Shutting the socket down first
  // wakes it on Linux; without that, join could wait forever.
  ~LoopbackServer() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
    _thread.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }

 private:
  void serveOnce(const std::string& status, const std::string& body) {
    const int client = ::accept(_socket, nullptr, nullptr);
    if (client < 0) return;
    // A client that connects but stays silent is dropped after five seconds, which also bounds the
    // join in the destructor.
    timeval timeout = {5, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string request;
    char buffer[1024];
    // A request can arrive in several pieces, so reading goes on until the blank line that ends
    // the HTTP headers, or until the client closes or times out.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
    }
    // The length comes from size(), so a body with a zero byte is announced and sent in full, such
    // as the 13 bytes of "clothing\0data".
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body;
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  int _socket = -1;
  int _port = 0;
  // Must be joined before it is destroyed, or the program terminates; the destructor does that.
  std::thread _thread;
};

class UrlHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _folder = test_env::makeTempDirectory("download");
    // The log lies next to the download folder, not in it, so it does not mix with downloaded
    // files.
    _log_path = _folder + "/../download-log.txt";
    game_log_file.close();
    // close() on a stream that was not open sets its fail bit; clear() removes it before the log
    // is opened anew.
    game_log_file.clear();
    game_log_file.open(_log_path.c_str(), std::ios::out | std::ios::trunc);
    _http = UrlHttp::instance();
    ASSERT_TRUE(_http->initialized());
  }
  void TearDown() override {
    UrlHttp::release();
    game_log_file.close();
  }
  // Lines still in the stream's buffer would be missing from the file, so it is flushed before
  // reading.
  std::string log() {
    game_log_file.flush();
    return test_env::readFile(_log_path);
  }

  std::string _folder;
  std::string _log_path;
  UrlHttp* _http = nullptr;
};

TEST_F(UrlHttpTest, DownloadBeforeConnectingFailsWithALogLine) {
  EXPECT_EQ(_http->downloadFile("http://127.0.0.1:1/x", _folder + "/x"), -1);
  EXPECT_NE(log().find("Failed to set URL in libcurl"), std::string::npos);
}

TEST_F(UrlHttpTest, DownloadsTheBodyIntoTheNamedFile) {
  const std::string body("clothing\0data", 13);
  LoopbackServer server("200 OK", body);
  ASSERT_EQ(_http->connectToInternet(), 0);
  EXPECT_EQ(_http->downloadFile(server.url("/addon.txt"), _folder, "addon.txt"), 0);
  EXPECT_EQ(test_env::readFile(_folder + "/addon.txt"), body);
}

TEST_F(UrlHttpTest, FailedTransfersLeaveNoFile) {
  struct failure_case_type {
    const char* what;
    const char* status;
  };
  const failure_case_type cases[] = {{"missing on the server", "404 Not Found"},
                                     {"server error", "500 Internal Server Error"}};
  for (const failure_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // One server answers one connection, so each case needs a new one. Its error page has a body,
    // which must not end up as the downloaded file.
    LoopbackServer server(c.status, "an error page");
    ASSERT_EQ(_http->connectToInternet(), 0);
    const std::string url = server.url("/missing.txt");
    EXPECT_EQ(_http->downloadFile(url, _folder, "missing.txt"), -1);
    EXPECT_FALSE(std::filesystem::exists(_folder + "/missing.txt"));
    EXPECT_NE(log().find("Failed to download file: " + url), std::string::npos);
  }
}

TEST_F(UrlHttpTest, ALocalFileThatCannotBeCreatedFailsTheDownload) {
  LoopbackServer server("200 OK", "data");
  ASSERT_EQ(_http->connectToInternet(), 0);
  const std::string url = server.url("/a.txt");
  // This form takes the full target path, while the form with three arguments takes the folder and
  // the name separately.
  EXPECT_EQ(_http->downloadFile(url, _folder + "/no-such-folder/a.txt"), -1);
  EXPECT_NE(log().find("Failed to download file: " + url), std::string::npos);
}

TEST_F(UrlHttpTest, NamesThatLeaveTheFolderAreRefusedBeforeAnyTransfer) {
  const char* names[] = {"", ".", "..", "../escape.txt", "sub/file.txt", "/tmp/absolute.txt", "back\\slash"};
  ASSERT_EQ(_http->connectToInternet(), 0);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(UrlHttp::isSafeFileName(name));
    // No server listens: a transfer that started would fail differently.
    EXPECT_EQ(_http->downloadFile("http://127.0.0.1:1/x", _folder, name), -1);
    EXPECT_NE(log().find("Refusing to download"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(_folder + "/../escape.txt"));
  EXPECT_EQ(_http->downloadFile("http://127.0.0.1:1/x", _folder + "/../escape.txt"), -1);
  EXPECT_TRUE(UrlHttp::isSafeFileName("shoes.png"));
}

TEST_F(UrlHttpTest, ADownloadNeverWritesThroughALink) {
  const std::string outside = test_env::makeTempDirectory("outside") + "/victim.txt";
  ASSERT_TRUE(test_env::writeFile(outside, "precious"));
  // The link sits exactly where the download would go. Opening that name in the ordinary way would
  // follow it and overwrite the file outside the folder.
  std::filesystem::create_symlink(outside, _folder + "/addon.txt");
  LoopbackServer server("200 OK", "overwritten");
  ASSERT_EQ(_http->connectToInternet(), 0);
  EXPECT_EQ(_http->downloadFile(server.url("/addon.txt"), _folder, "addon.txt"), -1);
  EXPECT_EQ(test_env::readFile(outside), "precious");
}

TEST_F(UrlHttpTest, OnlyWebAddressesAreFetched) {
  const std::string secret = test_env::makeTempDirectory("secret") + "/secret.txt";
  ASSERT_TRUE(test_env::writeFile(secret, "local file"));
  ASSERT_EQ(_http->connectToInternet(), 0);
  EXPECT_EQ(_http->downloadFile("file://" + secret, _folder, "copy.txt"), -1);
  EXPECT_FALSE(std::filesystem::exists(_folder + "/copy.txt"));
}

TEST_F(UrlHttpTest, DisconnectAndReleaseAreSafeToRepeat) {
  EXPECT_EQ(_http->disconnectFromInternet(), 0);
  ASSERT_EQ(_http->connectToInternet(), 0);
  EXPECT_EQ(_http->disconnectFromInternet(), 0);
  EXPECT_EQ(_http->disconnectFromInternet(), 0);
  UrlHttp::release();
  UrlHttp::release();
  // The pointer from SetUp must not be used after release, so a new instance is fetched before it
  // is asked anything.
  _http = UrlHttp::instance();
  EXPECT_TRUE(_http->initialized());
}

}  // namespace
