#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/plugins/http_client.h"
#include "engine/time/routine.h"

namespace nocturo {

// HTTP and HTTPS through libcurl's multi interface, polled once a step while a request is in flight.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  bool IsNetworkReachable() const override;
  void Get(const HttpRequest& request, Completion completion) override;

  std::optional<bool> reachability;           // instead of asking the network interfaces
  std::filesystem::path trustedCertificates;  // a PEM file, instead of the system's

 private:
  class Pool;
  class Transfer;

  Routine Fetch(HttpRequest request, Completion completion);

  std::unique_ptr<Pool> pool;  // made for the first request
};

}  // namespace nocturo
