#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace nocturo {

struct HttpRequest {
  std::string url;
  std::chrono::milliseconds connectTimeout{};
  std::chrono::milliseconds totalTimeout{};  // covers a reply that is still streaming
  std::size_t maxBytes = 0;                  // a longer body is an error
};

struct HttpResponse {
  enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  State state = State::Error;
  int status = 0;
  std::string body;
  std::string error;

  bool IsSuccess() const { return state == State::Finished && status >= 200 && status < 300; }
};

// Fetches http and https addresses and no others, in redirects too. It keeps no cache and never blocks a frame.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  virtual bool IsNetworkReachable() const = 0;
  // The completion runs at most once, in a later step.
  virtual void Get(const HttpRequest& request, Completion completion) = 0;
};

}  // namespace nocturo
