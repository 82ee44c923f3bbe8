#include "app/FontConfiguration.h"

#include <csignal>
#include <cstddef>
#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>

namespace app {

namespace {

// FcInit() of the fontconfig library the toolkit has loaded, or null where
// it has none. Not linked: see ui/TaskBar.cpp on the search order.
using InitFunction = int (*)();

InitFunction LoadedFcInit()
{
    void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        return nullptr;
    auto *init = reinterpret_cast<InitFunction>(dlsym(library, "FcInit"));
    dlclose(library);  // the toolkit's reference keeps it loaded
    return init;
}

// Joined at the latest when the program ends, on every way out.
class Reader {
public:
    ~Reader() { await(); }

    void start()
    {
        InitFunction init = LoadedFcInit();
        if (init == nullptr || started)
            return;
        // Fontconfig's parser needs little stack; the default would take
        // 8 MiB of address space from a process that may be short of it.
        // The stack is the program's own, so that its pages are given back
        // once the configuration is read rather than kept for a next thread.
        // Its lowest page guards against an overflow.
        void *memory = mmap(nullptr, kGuardBytes + kStackBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (memory == MAP_FAILED)
            return;
        stack = memory;
        pthread_attr_t attributes;
        if (mprotect(memory, kGuardBytes, PROT_NONE) != 0 || pthread_attr_init(&attributes) != 0) {
            release();
            return;
        }
        if (pthread_attr_setstack(&attributes, static_cast<char *>(memory) + kGuardBytes, kStackBytes) != 0) {
            pthread_attr_destroy(&attributes);
            release();
            return;
        }
        // The signals stay with the main thread.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        // Where no thread is to be had (a process or memory limit), the
        // toolkit reads the configuration itself.
        started = pthread_create(&thread, &attributes, &Reader::run, reinterpret_cast<void *>(init)) == 0;
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        pthread_attr_destroy(&attributes);
        if (!started)
            release();
    }

    void await()
    {
        if (started)
            pthread_join(thread, nullptr);
        started = false;
        release();
    }

private:
    static constexpr size_t kStackBytes = 256 * 1024;
    static constexpr size_t kGuardBytes = 4096;

    static void *run(void *init)
    {
        reinterpret_cast<InitFunction>(init)();
        return nullptr;
    }

    void release()
    {
        if (stack != nullptr)
            munmap(stack, kGuardBytes + kStackBytes);
        stack = nullptr;
    }

    pthread_t thread{};
    bool started = false;
    void *stack = nullptr;
};

Reader reader;

}  // namespace

void StartReadingFontConfiguration()
{
    reader.start();
}

void AwaitFontConfiguration()
{
    reader.await();
}

}  // namespace app
