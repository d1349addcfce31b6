// Linked into every program of the `checked` preset, so that one run by hand behaves as it does under ctest.
// The sanitizers call these by name.
extern "C" {

// An abort, unlike an exit, lets the monkey's watchdog name the step. GCC 12's runtime misreads a block of
// dynamic thread-local storage under glibc 2.36 when it follows __tls_get_addr, and the leak checker then
// crashes at exit now and then. Without that, it still counts what such blocks point to as reachable, as it
// does with every block that the dynamic linker allocates.
const char* __asan_default_options() { return "abort_on_error=1:intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

// Qt's X11 plug-in looks for the session bus, and the bus library keeps a buffer for good.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
}
