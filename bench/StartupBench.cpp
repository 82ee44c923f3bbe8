// Start-up of the program against its content written the ordinary way in
// Qt (bench/PlainWindow.cpp), on the X server of DISPLAY (a private Xvfb
// without window manager; tools/run-benchmarks starts it and one session bus
// for every start).
//
//   startup_bench time ROUNDS PROGRAM REFERENCE
//       Paired rounds: each round starts the two once, in an order that
//       alternates from round to round, and takes the ratio of the program to
//       the reference within the round. Prints the median of the per-round
//       ratios with their interquartile range, for the time from the fork to
//       the first content frame and for the peak resident memory (VmHWM) at
//       that frame, with each one's medians and its anonymous memory at that
//       frame beside them. Information only: time and memory vary with the
//       machine's load, so no target is checked on them.
//   startup_bench callgrind OUTDIR PROGRAM REFERENCE
//       Each under callgrind, its counts dumped at its first content frame;
//       prints the instructions so far and checks the target: the program
//       at most 1.05 times the reference.
//   startup_bench others ROUNDS PROGRAM CALCULATOR...
//       The program against desktop calculators (programs on PATH), warm:
//       paired rounds as above, each program watched in the rectangle of the
//       first top-level window it maps; prints each one's median time and
//       its ratio to the program's, and the fastest. Information only. Their
//       output is discarded.
//   startup_bench compare OUTDIR PROGRAM REFERENCE
//       A screenshot of each window once it has settled, written to OUTDIR as
//       PPM; prints every region in which the two differ and fails on any
//       difference.
//
// The first content frame: the root window is painted a colour that no
// program draws. A window maps without a background of its own, so the
// mapping leaves that colour where the window is; after every damage report
// on the root (which covers all windows) the window's rectangle is read back,
// and the clock stops once no pixel of it shows the root colour any more,
// i.e. when the window shows its own content, every pixel of it.
// Each window places itself at (170, 166) with a client area of 350 x 605.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The program may execute at most this many times the reference's
// instructions to its first content frame.
constexpr double kInstructionLimit = 1.05;

constexpr int kLeft = 170, kTop = 166, kWidth = 350, kHeight = 605;
// A green no picture, text or style of these windows has.
constexpr unsigned long kRootColour = 0x01FE02;

long long NowNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class ScreenWatch {
public:
    bool open()
    {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            std::fputs("startup_bench: cannot open the X display\n", stderr);
            return false;
        }
        root = DefaultRootWindow(display);
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &error)) {
            std::fputs("startup_bench: the X server has no DAMAGE extension\n", stderr);
            return false;
        }
        XSetWindowBackground(display, root, kRootColour);
        XClearWindow(display, root);
        damage = XDamageCreate(display, root, XDamageReportNonEmpty);
        XSync(display, False);
        return waitEmpty(NowNs() + 5000000000LL);
    }

    // The window's rectangle as 0xRRGGBB values, row by row.
    std::vector<uint32_t> grab() const
    {
        std::vector<uint32_t> pixels;
        XImage *image = XGetImage(display, root, kLeft, kTop, kWidth, kHeight, AllPlanes, ZPixmap);
        if (image == nullptr)
            return pixels;
        pixels.reserve(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        XDestroyImage(image);
        return pixels;
    }

    // The root-coloured pixels of the watched area; -1 while there is none
    // (a followed window not mapped yet).
    int rootPixels() const
    {
        if (watched.width <= 0 || watched.height <= 0)
            return -1;
        XImage *image = XGetImage(display, root, watched.left, watched.top, static_cast<unsigned>(watched.width),
                                  static_cast<unsigned>(watched.height), AllPlanes, ZPixmap);
        if (image == nullptr)
            return -1;
        int count = 0;
        if (image->bits_per_pixel == 32) {
            // Depth 24 in 32 bits, as Xvfb has it: read straight from the rows.
            for (int y = 0; y < watched.height; ++y) {
                const auto *row =
                    reinterpret_cast<const uint32_t *>(image->data + static_cast<ptrdiff_t>(y) * image->bytes_per_line);
                for (int x = 0; x < watched.width; ++x)
                    count += (row[x] & 0xFFFFFF) == kRootColour;
            }
        } else {
            for (int y = 0; y < watched.height; ++y)
                for (int x = 0; x < watched.width; ++x)
                    count += (XGetPixel(image, x, y) & 0xFFFFFF) == kRootColour;
        }
        XDestroyImage(image);
        return count;
    }

    // From now on, each start is watched in the rectangle of the first
    // top-level window it maps, wherever it maps it and however large,
    // instead of the program's own place: for programs that are not this
    // program's windows. forgetWindow() before each start.
    void followNewWindows()
    {
        following = true;
        // A window may be gone before its attributes are read: that window is
        // no longer followed, and the program goes on.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
        forgetWindow();
    }

    bool isFollowing() const { return following; }
    int watchedWidth() const { return watched.width; }
    int watchedHeight() const { return watched.height; }

    void forgetWindow()
    {
        if (following) {
            takeDamage();
            followed = 0;
            watched = {};
        }
    }

    // Waits for damage to the screen until the window shows its content.
    // False if the child ends first or the deadline passes.
    bool waitContent(pid_t child, long long deadline)
    {
        for (;;) {
            if (takeDamage() && rootPixels() == 0)
                return true;
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "startup_bench: the program ended before its first frame (status %d)\n", status);
                return false;
            }
            if (NowNs() > deadline) {
                std::fputs("startup_bench: no content frame in time\n", stderr);
                return false;
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 20);
        }
    }

    // After a window has gone: waits until the root colour is back everywhere.
    bool waitEmpty(long long deadline)
    {
        while (rootPixels() != watched.width * watched.height) {
            if (NowNs() > deadline) {
                std::fputs("startup_bench: the screen did not clear\n", stderr);
                return false;
            }
            usleep(2000);
        }
        takeDamage();
        return true;
    }

private:
    // Whether damage was reported since the last call; resets the report.
    bool takeDamage()
    {
        bool damaged = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify)
                damaged = true;
            else if (following && event.type == MapNotify && followed == 0 && !event.xmap.override_redirect)
                follow(event.xmap.window);
            else if (following && event.type == ConfigureNotify && event.xconfigure.window == followed)
                follow(followed);
        }
        if (damaged) {
            XDamageSubtract(display, damage, None, None);
            XFlush(display);
        }
        return damaged;
    }

    // The followed window's rectangle, cut to the screen.
    void follow(Window window)
    {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) == 0)
            return;
        followed = window;
        const int right = std::min(attributes.x + attributes.width + 2 * attributes.border_width,
                                   DisplayWidth(display, DefaultScreen(display)));
        const int bottom = std::min(attributes.y + attributes.height + 2 * attributes.border_width,
                                    DisplayHeight(display, DefaultScreen(display)));
        watched.left = std::max(attributes.x, 0);
        watched.top = std::max(attributes.y, 0);
        watched.width = right - watched.left;
        watched.height = bottom - watched.top;
    }

    struct Area {
        int left = 0, top = 0, width = 0, height = 0;
    };

    Display *display = nullptr;
    Window root = 0;
    Area watched{kLeft, kTop, kWidth, kHeight};
    bool following = false;
    Window followed = 0;
    int damageEvent = 0;
    Damage damage = 0;
};

pid_t Spawn(const std::vector<std::string> &command, bool quiet = false)
{
    const pid_t child = fork();
    if (child == 0) {
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        std::vector<char *> argv;
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

void End(pid_t child)
{
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
}

// From the child's status: the peak resident memory (VmHWM) and, of what is
// resident now, the part that is no file's pages (RssAnon: heap, stacks,
// anonymous mappings), i.e. what the process itself allocated rather than
// the libraries, fonts and translations it maps.
struct Memory {
    long peakKiB = -1;
    long anonymousKiB = -1;
};

Memory MemoryOf(pid_t child)
{
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            memory.peakKiB = std::atol(line.c_str() + 6);
        else if (line.rfind("RssAnon:", 0) == 0)
            memory.anonymousKiB = std::atol(line.c_str() + 8);
    }
    return memory;
}

struct Start {
    double milliseconds = 0;
    int width = 0, height = 0;  // of the window watched
    long peakKiB = 0;
    long anonymousKiB = 0;
};

bool RunOnce(ScreenWatch &screen, const std::string &binary, Start &start)
{
    screen.forgetWindow();
    const long long began = NowNs();
    const pid_t child = Spawn({binary}, screen.isFollowing());
    const bool shown = screen.waitContent(child, began + 20000000000LL);
    if (shown) {
        start.milliseconds = static_cast<double>(NowNs() - began) / 1e6;
        start.width = screen.watchedWidth();
        start.height = screen.watchedHeight();
        const Memory memory = MemoryOf(child);
        start.peakKiB = memory.peakKiB;
        start.anonymousKiB = memory.anonymousKiB;
    }
    End(child);
    return shown && start.peakKiB > 0 && screen.waitEmpty(NowNs() + 5000000000LL);
}

// Quantile q of sorted values, linear between neighbours.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

std::string Spread(const std::vector<double> &ratios)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.3fx (interquartile range %.3f-%.3f)", Quantile(ratios, 0.5),
                  Quantile(ratios, 0.25), Quantile(ratios, 0.75));
    return text;
}

bool RunOrSay(ScreenWatch &screen, const char *binary, Start &start)
{
    if (RunOnce(screen, binary, start))
        return true;
    std::fprintf(stderr, "startup_bench: %s did not show a window\n", binary);
    return false;
}

// Fonts, libraries and pictures into the page cache: each binary started
// twice before anything is measured.
bool WarmUp(ScreenWatch &screen, size_t count, char **binaries)
{
    for (size_t k = 0; k < count; ++k) {
        Start warm;
        for (int i = 0; i < 2; ++i)
            if (!RunOrSay(screen, binaries[k], warm))
                return false;
    }
    return true;
}

// One paired round: each binary started once, in turn, the first of them
// moving on with each round so that none always starts first or last.
// start[k] is binaries[k]'s.
bool StartInTurn(ScreenWatch &screen, int round, size_t count, char **binaries, Start *start)
{
    for (size_t i = 0; i < count; ++i) {
        const size_t k = (static_cast<size_t>(round) + i) % count;
        if (!RunOrSay(screen, binaries[k], start[k]))
            return false;
    }
    return true;
}

int MeasureTime(ScreenWatch &screen, int rounds, char **binaries)
{
    constexpr int kinds = 2;  // program, reference
    const char *names[kinds] = {"program", "reference"};
    if (!WarmUp(screen, kinds, binaries))
        return 2;
    std::vector<double> ms[kinds], kib[kinds], anonymous[kinds];
    std::vector<double> timeRatio, memoryRatio;
    for (int round = 0; round < rounds; ++round) {
        Start start[kinds];
        if (!StartInTurn(screen, round, kinds, binaries, start))
            return 2;
        for (int k = 0; k < kinds; ++k) {
            ms[k].push_back(start[k].milliseconds);
            kib[k].push_back(static_cast<double>(start[k].peakKiB));
            anonymous[k].push_back(static_cast<double>(start[k].anonymousKiB));
        }
        timeRatio.push_back(start[0].milliseconds / start[1].milliseconds);
        memoryRatio.push_back(static_cast<double>(start[0].peakKiB) / static_cast<double>(start[1].peakKiB));
    }
    std::printf("%d paired rounds, each starting the two in turn (medians, interquartile range):\n", rounds);
    for (int k = 0; k < kinds; ++k)
        std::printf(
            "    %-10s first content frame %6.1f ms (%.1f-%.1f), VmHWM then %6.0f KiB, of it anonymous %5.0f KiB\n",
            names[k], Quantile(ms[k], 0.5), Quantile(ms[k], 0.25), Quantile(ms[k], 0.75), Quantile(kib[k], 0.5),
            Quantile(anonymous[k], 0.5));
    std::printf("INFO  time to first content frame vs reference: %s\n", Spread(timeRatio).c_str());
    std::printf("INFO  peak memory at first content frame vs reference: %s\n", Spread(memoryRatio).c_str());
    return 0;
}

const char *Name(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// The program against the desktop's own calculators, each started as its
// user would start it, in its own size and place. Paired rounds as in
// MeasureTime(); the median per-round ratio of each calculator's time to the
// program's, and which is the fastest. Information only.
int MeasureOthers(ScreenWatch &screen, int rounds, int count, char **binaries)
{
    screen.followNewWindows();
    const auto kinds = static_cast<size_t>(count);
    if (!WarmUp(screen, kinds, binaries))
        return 2;
    std::vector<std::vector<double>> ms(kinds), kib(kinds), ratio(kinds);
    std::vector<Start> last(kinds);
    for (int round = 0; round < rounds; ++round) {
        std::vector<Start> start(kinds);
        if (!StartInTurn(screen, round, kinds, binaries, start.data()))
            return 2;
        for (size_t k = 0; k < kinds; ++k) {
            ms[k].push_back(start[k].milliseconds);
            kib[k].push_back(static_cast<double>(start[k].peakKiB));
            ratio[k].push_back(start[k].milliseconds / start[0].milliseconds);
        }
        last = start;
    }
    std::printf("%d paired rounds, warm (medians, interquartile range; each in the window it maps first):\n", rounds);
    size_t fastest = 1;
    for (size_t k = 0; k < kinds; ++k) {
        std::printf("    %-14s %4d x %-4d first content frame %6.1f ms (%.1f-%.1f), VmHWM then %6.0f KiB",
                    Name(binaries[k]), last[k].width, last[k].height, Quantile(ms[k], 0.5), Quantile(ms[k], 0.25),
                    Quantile(ms[k], 0.75), Quantile(kib[k], 0.5));
        if (k > 0)
            std::printf(", %s the program's time", Spread(ratio[k]).c_str());
        std::printf("\n");
        if (k > 0 && Quantile(ratio[k], 0.5) < Quantile(ratio[fastest], 0.5))
            fastest = k;
    }
    std::printf("INFO  the fastest desktop calculator here, %s, takes %s the program's time to its first content "
                "frame\n",
                Name(binaries[fastest]), Spread(ratio[fastest]).c_str());
    return 0;
}

// The instructions in a callgrind dump: its "totals:" line.
long long DumpedInstructions(const std::string &directory, pid_t pid)
{
    const std::string path = directory + "/callgrind.out." + std::to_string(pid) + ".1";
    std::ifstream dump(path);
    std::string line;
    while (std::getline(dump, line))
        if (line.rfind("totals:", 0) == 0)
            return std::atoll(line.c_str() + 7);
    std::fprintf(stderr, "startup_bench: no totals in %s\n", path.c_str());
    return -1;
}

long long Instructions(ScreenWatch &screen, const std::string &directory, const std::string &binary)
{
    const pid_t child = Spawn(
        {"valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + directory + "/callgrind.out.%p", binary});
    long long count = -1;
    if (screen.waitContent(child, NowNs() + 300000000000LL)) {
        // The dump is taken through vgdb, which wakes the process even while
        // it waits in poll(); what runs after the frame is only its idle loop.
        const pid_t control = Spawn({"callgrind_control", "--dump=first content frame", std::to_string(child)}, true);
        int status = 0;
        waitpid(control, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            count = DumpedInstructions(directory, child);
    }
    End(child);
    screen.waitEmpty(NowNs() + 10000000000LL);
    return count;
}

int Callgrind(ScreenWatch &screen, const std::string &directory, char **binaries)
{
    const long long program = Instructions(screen, directory, binaries[0]);
    const long long reference = Instructions(screen, directory, binaries[1]);
    if (program <= 0 || reference <= 0)
        return 2;
    const double ratio = static_cast<double>(program) / static_cast<double>(reference);
    const bool met = ratio <= kInstructionLimit;
    std::printf("%s  instructions to first content frame vs reference: %.3fx (target <= %.2fx)\n"
                "    program %.2f M, reference %.2f M (callgrind, dumps in %s)\n",
                met ? "PASS" : "FAIL", ratio, kInstructionLimit, static_cast<double>(program) / 1e6,
                static_cast<double>(reference) / 1e6, directory.c_str());
    return met ? 0 : 1;
}

std::vector<uint32_t> Settled(ScreenWatch &screen, const std::string &binary)
{
    std::vector<uint32_t> pixels;
    const pid_t child = Spawn({binary});
    if (screen.waitContent(child, NowNs() + 20000000000LL)) {
        usleep(500000);  // whatever else it paints after its first frame
        pixels = screen.grab();
    }
    End(child);
    screen.waitEmpty(NowNs() + 5000000000LL);
    return pixels;
}

void WritePpm(const std::string &path, const std::vector<uint32_t> &pixels)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", kWidth, kHeight);
    for (uint32_t pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

int Compare(ScreenWatch &screen, const std::string &directory, char **binaries)
{
    const std::vector<uint32_t> program = Settled(screen, binaries[0]);
    const std::vector<uint32_t> reference = Settled(screen, binaries[1]);
    if (program.empty() || reference.empty())
        return 2;
    WritePpm(directory + "/program.ppm", program);
    WritePpm(directory + "/reference.ppm", reference);
    // The differing pixels, gathered into regions: pixels up to 4 apart
    // belong to one region.
    std::vector<int> region(program.size(), -1);
    struct Box {
        int left, top, right, bottom, pixels;
    };
    std::vector<Box> boxes;
    for (size_t i = 0; i < program.size(); ++i) {
        if (program[i] == reference[i] || region[i] >= 0)
            continue;
        const int id = static_cast<int>(boxes.size());
        boxes.push_back({kWidth, kHeight, -1, -1, 0});
        std::vector<size_t> stack{i};
        region[i] = id;
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(at % kWidth), y = static_cast<int>(at / kWidth);
            Box &box = boxes[static_cast<size_t>(id)];
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y),
                   box.pixels + 1};
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight)
                        continue;
                    const size_t next = static_cast<size_t>(ny) * kWidth + static_cast<size_t>(nx);
                    if (region[next] < 0 && program[next] != reference[next]) {
                        region[next] = id;
                        stack.push_back(next);
                    }
                }
        }
    }
    int differing = 0;
    for (const Box &box : boxes)
        differing += box.pixels;
    std::printf("%s  screenshots of program and reference: %d of %d pixels differ (%s/*.ppm)\n",
                differing == 0 ? "PASS" : "FAIL", differing, kWidth * kHeight, directory.c_str());
    for (const Box &box : boxes)
        std::printf("    differ at x %d-%d, y %d-%d (window coordinates): %d pixels\n", box.left, box.right, box.top,
                    box.bottom, box.pixels);
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    ScreenWatch screen;
    if (mode == "time" && argc == 5) {
        const int rounds = std::atoi(argv[2]);
        return screen.open() && rounds > 0 ? MeasureTime(screen, rounds, argv + 3) : 2;
    }
    if (mode == "others" && argc >= 5) {
        const int rounds = std::atoi(argv[2]);
        return screen.open() && rounds > 0 ? MeasureOthers(screen, rounds, argc - 3, argv + 3) : 2;
    }
    if ((mode == "callgrind" || mode == "compare") && argc == 5) {
        if (!screen.open())
            return 2;
        return mode == "callgrind" ? Callgrind(screen, argv[2], argv + 3) : Compare(screen, argv[2], argv + 3);
    }
    std::fputs("usage: startup_bench time ROUNDS PROGRAM REFERENCE\n"
               "       startup_bench callgrind|compare OUTDIR PROGRAM REFERENCE\n"
               "       startup_bench others ROUNDS PROGRAM CALCULATOR...\n",
               stderr);
    return 2;
}
