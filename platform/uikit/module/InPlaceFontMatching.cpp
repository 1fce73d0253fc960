// pango matches every font pattern it has not seen on two threads made for it, one for the best
// font and one for the sorted list of fallbacks, and waits on a condition for the first. With the
// few fonts our configuration gives, either match takes a few tens of microseconds; making two
// threads for it, having them scheduled and waiting for them costs several times that, on the
// main thread, for every new family, size and weight a screen lays out first.
//
// So this library defines glib's g_thread_new, and runs those two matching functions on the
// calling thread instead. pango's own look-ups find this definition first: the kit opens the
// library with its own symbols searched before the process's (and under the address sanitizer,
// without that, the process links no glib, so the search still reaches this library before glib).
// That is sound because pango calls g_thread_new for them holding no lock (the new pattern's mutex,
// the only one the functions take, is free until they run), keeps nothing of the thread but the
// reference it drops at once, and reads the results under that mutex, where they are then waiting.
// Every other thread, pango's FcInit among them (pango makes it holding the mutex its function
// takes), and the matching threads of a pango that names them otherwise, are glib's own.

#include <glib.h>

#include <cstring>

namespace {

bool matchesFonts(const gchar* name) {
    return name != nullptr && (std::strcmp(name, "[pango] FcFontSetMatch") == 0 ||
                               std::strcmp(name, "[pango] FcFontSetSort") == 0);
}

} // namespace

extern "C" __attribute__((visibility("default"))) GThread* g_thread_new(const gchar* name, GThreadFunc func,
                                                                        gpointer data) {
    if (matchesFonts(name)) {
        func(data);
        // The caller's thread stands for the one it asked for: the reference it drops is this one.
        return g_thread_ref(g_thread_self());
    }
    // glib's g_thread_new is g_thread_try_new that stops the program when no thread can be made.
    GError* error = nullptr;
    GThread* thread = g_thread_try_new(name, func, data, &error);
    if (thread == nullptr)
        g_error("creating thread '%s': %s", name ? name : "", error->message);
    return thread;
}
