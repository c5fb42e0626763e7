// Keeps the system's libraries out of the leak checker's reports.

#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps blocks in its globals, and once it is unloaded those look like leaks with no name on them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// This one loses a block when there is no desktop bus to connect to.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

#endif
