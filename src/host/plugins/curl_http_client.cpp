/*
 * Runs HTTP requests side by side on the game thread, through one curl multi handle. Get starts a
 * Fetch routine on HostTasks; the routine owns a Transfer, which enters its easy handle in the
 * Pool and is polled each frame until a result is there for the completion. The Pool moves all
 * transfers forward together and keeps their results by handle. Fetch uses the client's pool, so
 * the client must outlive its routines.
 */
#include "host/plugins/curl_http_client.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>

#include "engine/time/clock.h"
#include "host/plugins/host_tasks.h"

namespace nocturo {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnections = 8;
// Each step reads a few buffers at most, so a small one would throttle a download.
constexpr long kBufferBytes = 256L * 1024;

// An interface may come without an address, so that is tested before the family is read.
bool LeadsOutside(const ifaddrs& interface) {
  if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) return false;
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

// The transfers in flight.
class CurlHttpClient::Pool {
 public:
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
  }
  ~Pool() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Add(CURL* easy) {
    // A handle that could not be added will never get a message from curl. Its failure is stored
    // as a result, or Fetch would poll for ever.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) results[easy] = CURLE_FAILED_INIT;
  }
  void Remove(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    // A later handle may get the same address and must not find this one's result.
    results.erase(easy);
  }

  // Nothing while the transfer is still running.
  std::optional<CURLcode> Poll(CURL* easy) {
    // Only the first poll in a frame advances the transfers. With two in flight in frame 7, the
    // first swaps 6 for 7 and advances; the second finds 7 and just looks up its result.
    if (std::exchange(polledFrame, Time().frame) != Time().frame) Advance();
    const auto result = results.find(easy);
    return result == results.end() ? std::nullopt : std::optional(result->second);
  }

 private:
  void Advance() {
    int count = 0;
    // The count is only there because both calls demand one; its value is not used.
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
    }
  }

  CURLM* multi = nullptr;
  std::map<CURL*, CURLcode> results;
  std::int64_t polledFrame = -1;
};

// One request, which is dropped from the pool when it ends, finished or not.
class CurlHttpClient::Transfer {
 public:
  Transfer(Pool& pool, const HttpRequest& request, const std::filesystem::path& certificates)
      : pool(pool), maxBytes(request.maxBytes) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // a time-out does not wait for a name look-up that hangs
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Trust(certificates);
    pool.Add(easy);
  }
  // curl holds this object's address for Receive, so the object must neither be copied nor moved.
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up.
    pool.Remove(easy);
    curl_easy_cleanup(easy);
  }

  // Gives the response once: the body is moved out, so there must be no further poll after a
  // result.
  std::optional<HttpResponse> Poll() {
    const std::optional<CURLcode> result = pool.Poll(easy);
    if (!result) return std::nullopt;
    HttpResponse response;
    response.state = StateAfter(*result);
    response.status = static_cast<int>(Number(CURLINFO_RESPONSE_CODE));
    // An HTTP error such as 404 is a success to curl, so it arrives as Finished with its status
    // and body. After a failure the partial body is dropped.
    if (*result == CURLE_OK) {
      response.body = std::move(body);
    } else {
      response.error = isTooLong ? "The reply is too long" : curl_easy_strerror(*result);
    }
    return response;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    // The function is variadic and converts nothing, so numbers must be passed as long, as in 1L.
    curl_easy_setopt(easy, option, value);
  }

  long Number(CURLINFO info) const {
    long value = 0;
    curl_easy_getinfo(easy, info, &value);
    return value;
  }

  void Trust(const std::filesystem::path& certificates) {
    char* systemFolder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &systemFolder);
    if (!certificates.empty()) {
      Set(CURLOPT_CAINFO, certificates.c_str());
      // Without this the system's folder would still be accepted beside the given file.
      Set(CURLOPT_CAPATH, nullptr);
    } else if (systemFolder) {
      // The folder is read one certificate at a time; parsing the whole bundle would hold up a frame.
      Set(CURLOPT_CAINFO, nullptr);
    }
  }

  HttpResponse::State StateAfter(CURLcode result) const {
    using enum HttpResponse::State;
    if (result == CURLE_OK) return Finished;
    if (result != CURLE_OPERATION_TIMEDOUT) return Error;
    // If no byte of a request was sent, the time ran out while looking up the name or connecting;
    // otherwise the server was too slow to answer.
    return Number(CURLINFO_REQUEST_SIZE) == 0 ? ConnectionTimedOut : TimedOut;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 90 bytes held, 10 more are taken and 20 are refused. Refusing ends
    // the transfer with a write error, and isTooLong lets Poll name the real reason.
    transfer.isTooLong = transfer.body.size() + count > transfer.maxBytes;
    if (transfer.isTooLong) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
  }

  Pool& pool;
  CURL* easy = curl_easy_init();
  std::size_t maxBytes;
  std::string body;
  bool isTooLong = false;
};

// Defined here because the unique_ptr needs the complete Pool, which the header only declares.
CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

bool CurlHttpClient::IsNetworkReachable() const {
  if (reachability) return *reachability;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on the early return as well.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    if (LeadsOutside(*interface)) return true;
  }
  return false;
}

void CurlHttpClient::Get(const HttpRequest& request, Completion completion) {
  if (!pool) pool = std::make_unique<Pool>();
  HostTasks::Instance().Start(Fetch(request, std::move(completion)));
}

// Takes the request by value, as the routine outlives the call of Get. The Transfer lives in the
// routine's frame, so a routine that is dropped midway also takes its handle out of the pool.
Routine CurlHttpClient::Fetch(HttpRequest request, Completion completion) {
  Transfer transfer(*pool, request, trustedCertificates);
  std::optional<HttpResponse> response;
  while (!response) {
    co_await NextFrame();
    response = transfer.Poll();
  }
  completion(*response);
}

}  // namespace nocturo
