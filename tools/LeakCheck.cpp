// Part of every program that is built with AddressSanitizer. Mesa's driver leaks a little; nothing else is excused.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the driver loaded until the check at exit, which could not tell whose leak it is otherwise.
int dlclose(void*) {
    return 0;
}
}
