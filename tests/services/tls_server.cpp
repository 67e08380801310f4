/*
 * Serves scripted replies over HTTPS on loopback and records what was asked. The constructor makes
 * a key and a certificate, writes the certificate out and returns once a listener thread is
 * running; Answer() then handles requests on the server's threads while the test calls Serve() and
 * Requests(). One mutex guards the replies, the requests and the stopping flag that they share.
 */
#include "tls_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace nocturo {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* kHost = "127.0.0.1";

// Subject and issuer are the same name and the key signs its own certificate, so a client accepts
// it if it is given this very certificate. It is valid from an hour before now to an hour after.
Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), &X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, key);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // Clients check an IP address against this extension, so the common name alone would not do.
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(x509, address, -1);
  // X509_add_ext stores a copy, so this one is still ours to free.
  X509_EXTENSION_free(address);
  // Signing comes last because the signature covers everything set above.
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

}  // namespace

struct TlsServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before any stall, so a test can see a request that is still waiting. The target
    // includes the query, while replies are looked up by the path alone.
    requests.push_back(request.target);
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    // Waiting releases the mutex, so other requests and calls from the test go on meanwhile.
    if (reply.manner == Manner::Stalled) stopping.wait(lock, [this] { return isStopping; });

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.manner != Manner::Endless) return response.set_content(reply.body, "application/octet-stream");
    // The provider runs after Answer() has returned, hence its own copy of the reply. It never
    // reports an end, so the body repeats until the client hangs up.
    response.set_chunked_content_provider("application/octet-stream", [reply](std::size_t, httplib::DataSink& sink) {
      return sink.write(reply.body.data(), reply.body.size());
    });
  }

  // Each of these four members is built from the ones before it, so their order must stay.
  Key key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  Certificate certificate = SelfSigned(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kHost);
  std::thread listener;

  std::mutex mutex;
  std::condition_variable stopping;
  bool isStopping = false;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
};

TlsServer::TlsServer(const std::filesystem::path& certificateFile) : state(std::make_unique<State>()) {
  // Keeps a proxy set in the environment from taking requests meant for loopback.
  setenv("no_proxy", kHost, 1);
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free);
  PEM_write_bio_X509(file.get(), state->certificate.get());

  // An idle connection would hold up the server's stop.
  state->server.set_keep_alive_max_count(1);
  state->server.Get(".*", [this](const auto& request, auto& response) { state->Answer(request, response); });
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
  {
    // The flag is set under the lock and announced before the server stops; otherwise a stalled
    // handler would keep waiting and the join would hang.
    const std::scoped_lock lock(state->mutex);
    state->isStopping = true;
  }
  state->stopping.notify_all();
  state->server.stop();
  state->listener.join();
}

std::string TlsServer::Address() const { return std::string("https://") + kHost + ":" + std::to_string(state->port); }

void TlsServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state->mutex);
  state->replies[path] = std::move(reply);
}

std::vector<std::string> TlsServer::Requests() const {
  const std::scoped_lock lock(state->mutex);
  return state->requests;
}

}  // namespace nocturo
