// LeakSanitizer's check at exit stops every thread to scan memory and faults inside the Java
// VM's threads; the VM's own allocations are not ours either. This program runs without it (the
// ASan build still checks every access). Built under ThreadSanitizer too, with the bridge's tests.
extern "C" int __lsan_is_turned_off() { return 1; }
