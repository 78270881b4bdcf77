// Part of every program that is built with the sanitizers.

/// Fontconfig holds its configuration by offsets, which the leak checker cannot follow. D-Bus,
/// which Qt calls on a display, loses a buffer when there is no bus to reach.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

/// The list of what was suppressed would go to standard error, which tests read.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
