#pragma once

#include <curl/curl.h>

namespace plumopal::platform {

/// The functions of libcurl that the requests use. The library and those that it brings in for TLS, Kerberos and
/// LDAP take 5 MB of memory, and a game played with no back-end never asks the network for anything, so it is loaded
/// at the first request.
struct CurlLibrary {
  decltype(&::curl_global_init) curl_global_init;

  decltype(&::curl_multi_add_handle) curl_multi_add_handle;
  decltype(&::curl_multi_cleanup) curl_multi_cleanup;
  decltype(&::curl_multi_info_read) curl_multi_info_read;
  decltype(&::curl_multi_init) curl_multi_init;
  decltype(&::curl_multi_perform) curl_multi_perform;
  decltype(&::curl_multi_poll) curl_multi_poll;
  decltype(&::curl_multi_remove_handle) curl_multi_remove_handle;
  decltype(&::curl_multi_wakeup) curl_multi_wakeup;

  decltype(&::curl_easy_cleanup) curl_easy_cleanup;
  decltype(&::curl_easy_getinfo) curl_easy_getinfo;
  decltype(&::curl_easy_init) curl_easy_init;
  decltype(&::curl_easy_nextheader) curl_easy_nextheader;
  decltype(&::curl_easy_setopt) curl_easy_setopt;
  decltype(&::curl_easy_strerror) curl_easy_strerror;

  decltype(&::curl_slist_append) curl_slist_append;
  decltype(&::curl_slist_free_all) curl_slist_free_all;
};

/// Loads the library at the first call, from any thread, and keeps it for the rest of the run. Throws
/// std::runtime_error, at that call and every later one, when it or one of its functions is missing.
const CurlLibrary& Curl();

}  // namespace plumopal::platform
