// Part of every program that is built with the sanitizers.

/// Fontconfig holds its configuration by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

/// The list of what was suppressed would go to standard error, which tests read.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
