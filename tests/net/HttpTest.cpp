/*
 * Runs WebRequest against two servers on this machine: the fixture's canned HTTP server, which
 * answers from a queue of replies, and a TLS endpoint that a test drives by hand. Fetch takes a
 * request from construction to its result, while tests that must act in between hold the
 * WebRequest themselves and wait on IsDone. Each queued reply serves one request, so the order of
 * Reply calls decides which request gets what.
 */
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "CannedHttp.h"
#include "engine/http/WebRequest.h"

namespace Yoln::Testing {
namespace {

using Result = WebRequest::Result;

// The deleter is a plain function pointer, so each Owned must be given its OpenSSL free function
// at construction.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The server's end of one TLS connection, with a certificate that is right in all but having signed itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const Owned<X509> certificate(X509_new(), X509_free);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Subject and issuer are the same name, and the key that signs below is the certificate's
        // own; that makes it self-signed. Signing comes last because the signature covers all the
        // fields set before it.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        SSL_use_certificate(_tls.get(), certificate.get());
        SSL_use_PrivateKey(_tls.get(), key.get());
        // The SSL object takes ownership of both memory buffers, so they are not freed here. It
        // reads what the client sent from the first and leaves its answers in the second.
        SSL_set_bio(_tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    }

    // Moves the handshake on by as much as the bytes at hand allow: socket to read buffer,
    // SSL_accept, write buffer to socket. SSL_accept normally stops for want of input, so its
    // result is ignored and the next call carries on.
    void Poll() {
        if (auto accepted = listener.Accept()) _peer.emplace(std::move(*accepted));
        if (!_peer) return;
        Sfs::Bytes bytes = _peer->Receive();
        BIO_write(SSL_get_rbio(_tls.get()), bytes.data(), static_cast<int>(bytes.size()));
        SSL_accept(_tls.get());
        bytes.resize(BIO_ctrl_pending(SSL_get_wbio(_tls.get())));
        if (BIO_read(SSL_get_wbio(_tls.get()), bytes.data(), static_cast<int>(bytes.size())) > 0) _peer->Send(bytes);
    }

    Sfs::Listener listener{0};

private:
    Owned<SSL_CTX> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    // Built from _context, so it must be declared after it.
    Owned<SSL> _tls{SSL_new(_context.get()), SSL_free};
    std::optional<Sfs::Socket> _peer;
};

class HttpTest : public CannedHttp {
protected:
    Result Fetch(WebRequest::Options request) {
        const WebRequest exchange(std::move(request));
        EXPECT_FALSE(exchange.IsDone());
        EXPECT_TRUE(WaitUntil([&] { return exchange.IsDone(); }, 600));
        return exchange.GetResult();
    }
};

TEST_F(HttpTest, TellsFailuresApart) {
    Reply("fine");
    EXPECT_EQ(Fetch({.url = Address()}), Result::Success);
    Reply("no such page", "404 Not Found");
    EXPECT_EQ(Fetch({.url = Address()}), Result::ProtocolError);
    Reply("five!");
    // The body has 5 bytes and the limit is 4.
    EXPECT_EQ(Fetch({.url = Address(), .mostBytes = 4}), Result::DataProcessingError);
    // The three replies above are used up, so this request meets silence until its own timeout.
    EXPECT_EQ(Fetch({.url = Address(), .timeout = std::chrono::seconds(2)}), Result::ConnectionError);
}

TEST_F(HttpTest, GivesUpAServerThatFallsSilentButNotOneThatTheStoppedClientKeptWaiting) {
    const WebRequest late({.url = Address()});
    Steps(3);
    // The program was stopped for a minute, and finds the reply when it goes on.
    clock.seconds += 60;
    Step();
    Reply("here after all");
    EXPECT_TRUE(WaitUntil([&] { return late.IsDone(); }, 5));
    EXPECT_EQ(late.GetResult(), Result::Success);

    // Nothing is queued, so the server says nothing.
    const WebRequest unanswered({.url = Address()});
    // Together the two waits place the default time limit between 29 and 31.
    EXPECT_FALSE(WaitUntil([&] { return unanswered.IsDone(); }, 29));
    EXPECT_TRUE(WaitUntil([&] { return unanswered.IsDone(); }, 2));
    EXPECT_EQ(unanswered.GetResult(), Result::ConnectionError);
}

TEST_F(HttpTest, FollowsRedirectsButNeverToAFile) {
    const std::string file = "file://" + std::filesystem::absolute("CMakeLists.txt").string();
    EXPECT_EQ(Fetch({.url = file}), Result::ConnectionError);
    // The status text carries a whole header line with it, which is how the canned reply gets a
    // Location.
    Reply("", "302 Found\r\nLocation: " + file);
    EXPECT_EQ(Fetch({.url = Address()}), Result::ConnectionError);
    Reply("", "302 Found\r\nLocation: /moved");
    Reply("here");
    EXPECT_EQ(Fetch({.url = Address()}), Result::Success);
    EXPECT_THAT(requests.back(), testing::StartsWith("GET /moved"));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificateWhateverTheSchemesCase) {
    SelfSignedServer server;
    const WebRequest exchange({.url = fmt::format("HTTPS://localhost:{}/", server.listener.Port())});
    // The server has no thread of its own: the handshake advances because the wait polls it before
    // each look at the request.
    const auto done = [&] {
        server.Poll();
        return exchange.IsDone();
    };
    ASSERT_TRUE(WaitUntil(done, 600));
    EXPECT_EQ(exchange.GetResult(), Result::ConnectionError);
    EXPECT_THAT(exchange.Error(), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace Yoln::Testing
