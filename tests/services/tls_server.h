#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nocturo {

// A real HTTPS server on loopback, with a certificate of its own making.
class TlsServer {
 public:
  enum class Manner { Plain, Stalled, Endless };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    Manner manner = Manner::Plain;
  };

  // Writes its certificate to the file, for a client to trust.
  explicit TlsServer(const std::filesystem::path& certificateFile);
  ~TlsServer();

  std::string Address() const;
  // A path without a reply gets 404.
  void Serve(const std::string& path, Reply reply);
  // Paths with their queries, as they were sent.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace nocturo
