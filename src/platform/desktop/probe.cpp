/*
 * Checks whether an HTTP address answers, without blocking the caller. A request starts its
 * transfer when it is built, and each call of the probe moves it on a little. The answer is empty
 * while the transfer runs, then true or false, and stays so on later calls.
 */
#include "probe.h"

#include <curl/curl.h>

#include <memory>

namespace doors {
namespace {

class Request {
public:
  explicit Request(const std::string& address) {
    curl_easy_setopt(transfer_, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http");
    // No body is fetched, and with the next option a status of 400 or more counts as a failure.
    curl_easy_setopt(transfer_, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(transfer_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    // Or else giving up would wait for a name lookup that hangs.
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
    // A transfer that was never added would never finish, so the answer is settled here.
    if (curl_multi_add_handle(multi_, transfer_) != CURLM_OK) reached_ = false;
  }
  Request(const Request&) = delete;
  ~Request() {
    // The transfer has to leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(multi_);
  }

  std::optional<bool> poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    if (const CURLMsg* const done = curl_multi_info_read(multi_, &count))
      reached_ = done->data.result == CURLE_OK;
    return reached_;
  }

private:
  CURL* transfer_ = curl_easy_init();
  CURLM* multi_ = curl_multi_init();
  std::optional<bool> reached_;
};

} // namespace

Probe httpProbe(const std::string& address) {
  // Copies of the probe share one transfer, which ends when the last copy goes.
  return [request = std::make_shared<Request>(address)] { return request->poll(); };
}

} // namespace doors
