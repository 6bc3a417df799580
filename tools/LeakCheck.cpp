// Part of every program that is built with AddressSanitizer. Mesa's driver leaks a little; nothing else is excused.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The check at exit reads the dynamic thread-local blocks that it has seen allocated. The driver's libraries hand
/// it one whose bounds are garbage, and the check then crashes instead of reporting; without the interception those
/// blocks are not followed, and the rest is checked as before.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Keeps the driver loaded until the check at exit, which could not tell whose leak it is otherwise.
int dlclose(void*) {
    return 0;
}
}
