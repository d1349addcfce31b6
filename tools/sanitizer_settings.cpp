// Linked into every program of the `checked` preset, so that one run by hand behaves as it does under ctest.
// The sanitizers call these by name.
extern "C" {

// An abort, unlike an exit, lets the monkey's watchdog name the step.
const char* __asan_default_options() { return "abort_on_error=1"; }
const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }
}
