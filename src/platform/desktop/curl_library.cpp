/*
 * Loads libcurl while the program runs and fills a table with pointers to its functions. Load
 * opens the library and binds each entry by name, and Curl gives callers a reference to the table
 * that LoadedOnce holds.
 */
#include "platform/desktop/curl_library.h"

#include "platform/desktop/shared_library.h"

namespace plumopal::platform {
namespace {

/// The version the game was built against.
constexpr const char* kFile = "libcurl.so.4";

CurlLibrary Load() {
  // The braces set each pointer to null, so a function added to CurlLibrary without a Bind line
  // here would stay null and crash when called.
  CurlLibrary c{};
  const SharedLibrary curl(kFile);
  curl.Bind(c.curl_global_init, "curl_global_init");

  curl.Bind(c.curl_multi_add_handle, "curl_multi_add_handle");
  curl.Bind(c.curl_multi_cleanup, "curl_multi_cleanup");
  curl.Bind(c.curl_multi_info_read, "curl_multi_info_read");
  curl.Bind(c.curl_multi_init, "curl_multi_init");
  curl.Bind(c.curl_multi_perform, "curl_multi_perform");
  curl.Bind(c.curl_multi_poll, "curl_multi_poll");
  curl.Bind(c.curl_multi_remove_handle, "curl_multi_remove_handle");
  curl.Bind(c.curl_multi_wakeup, "curl_multi_wakeup");

  curl.Bind(c.curl_easy_cleanup, "curl_easy_cleanup");
  curl.Bind(c.curl_easy_getinfo, "curl_easy_getinfo");
  curl.Bind(c.curl_easy_init, "curl_easy_init");
  curl.Bind(c.curl_easy_nextheader, "curl_easy_nextheader");
  curl.Bind(c.curl_easy_setopt, "curl_easy_setopt");
  curl.Bind(c.curl_easy_strerror, "curl_easy_strerror");

  curl.Bind(c.curl_slist_append, "curl_slist_append");
  curl.Bind(c.curl_slist_free_all, "curl_slist_free_all");
  return c;
}

}  // namespace

const CurlLibrary& Curl() { return LoadedOnce<Load>(); }

}  // namespace plumopal::platform
