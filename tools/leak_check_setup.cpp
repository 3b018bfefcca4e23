// Linked into every program of a sanitized build, so that LeakSanitizer reports our leaks and not the system's.

// Mesa keeps its one-time allocations in globals. Were its driver unloaded, they would look like leaks of nobody's.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL's connection to the session bus leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The leak check reads the blocks of thread-local storage that libraries get on first use, and a stale entry in that
// list, whose presence depends on the memory layout, crashes it. Without the interception those blocks go unscanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
