// Run-time options of the sanitizer build, compiled into each of its executables. Options given in
// the environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still come after these and win.
extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=1:abort_on_error=0:strict_init_order=1";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1";
}

// Leaks inside system libraries (fontconfig's, the display and sound back ends') are not ours to
// mend; the file names them, and only them.
__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "suppressions=" ARDELUNE_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}
