/*
 * Tests the HTTP client against a local server and the XML parser against short texts. The Http
 * fixture starts the server on a thread of its own and builds the address from the port it was
 * given; requests run in the background, and Finished polls them until they are done. The failing
 * cases must each leave an error and an empty body.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/platform/http.h"
#include "engine/platform/xml.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
 protected:
  Http() {
    using httplib::Request;
    using httplib::Response;
    server.Get("/hello", [](const Request&, Response& out) { out.body = "hello"; });
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/hello"); });
    server.Get("/local",
               [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
    server.Post("/echo", [](const Request& in, Response& out) {
      out.body = in.get_param_value("a") + "|" + in.get_param_value("b");
    });
    // The system picks a free port, and binding comes before the thread starts so that the address
    // is known here. The constructor then waits until the server runs, or the first request could
    // come too early.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return. The thread is declared last and so is joined first,
  // while the server still exists.
  ~Http() override { server.stop(); }

  static HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    return request;
  }

  httplib::Server server;
  std::string address;
  std::jthread serving;
};

TEST_F(Http, GetsThroughARedirectAndPostsAnyText) {
  EXPECT_EQ(Finished(HttpRequest::Get(address + "/moved")).Body(), "hello");
  // The text holds the characters that separate or escape form fields, so it comes back whole only
  // if they are encoded.
  const HttpForm form{{"a", "x&b=é +%"}, {"b", "{\n}"}};
  EXPECT_EQ(Finished(HttpRequest::Post(address + "/echo", form)).Body(), "x&b=é +%|{\n}");
}

TEST_F(Http, FailsWithAnErrorAndNoBody) {
  // The limits are chosen to be just too small: "hello" has 5 bytes against 4, and the slow answer
  // takes 0.3 seconds against 0.02. The /local case starts with an allowed address and is
  // redirected to a file.
  const std::pair<std::string, HttpLimits> cases[] = {{address + "/missing", {}},
                                                      {address + "/hello", {.bytes = 4}},
                                                      {address + "/slow", {.seconds = 0.02f}},
                                                      {address + "/local", {}},
                                                      {"file:///etc/passwd", {}},
                                                      {"", {}}};
  for (const auto& [url, limits] : cases) {
    const HttpRequest request = Finished(HttpRequest::Get(url, limits));
    EXPECT_FALSE(request.Succeeded()) << url;
    EXPECT_NE(request.Error(), "") << url;
    EXPECT_EQ(request.Body(), "") << url;
  }
}

TEST(Xml, SelectsByPathInDocumentOrder) {
  const auto document =
      XmlElement::Parse(R"(<A><B><C k="1&amp;"/><D/></B><C k="no"/><B><C k="2">hi</C></B></A>)");
  // The C directly under A does not match, as the path asks for a B between them.
  const auto found = document->Select("A/B/C");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Attribute("k"), "1&");
  EXPECT_EQ(found[1]->text, "hi");
  EXPECT_EQ(found[1]->Attribute("missing"), "");
}

TEST(Xml, RefusesWhatIsBrokenTooDeepOrTooLong) {
  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    for (int i = 0; i < 100'000; ++i) deep += tag;
  }
  // Well-formed XML that is 4 characters over the limit, so that its length alone is the reason to
  // refuse it.
  const std::string padded = "<a/>" + std::string(XmlElement::kMaxSize, ' ');
  for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep, padded}) {
    EXPECT_FALSE(XmlElement::Parse(text));
  }
}

}  // namespace
}  // namespace engine
