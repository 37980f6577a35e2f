// Part of every program in a sanitized build, so that the only leaks reported are our own.

/// A graphics driver keeps memory in its globals, which would look leaked once it had been unloaded.
extern "C" int dlclose(void*) { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
