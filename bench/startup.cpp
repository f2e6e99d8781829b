// Start-up of a window program against a bare window of the same size: time
// from exec to the first frame of the program's window, and resident memory
// once it has settled. Both are launched alternately, several rounds, and the
// medians and their ratios are printed. Not a test: run it by hand, on a
// quiet machine (it prints the load average before and after).
//
// Usage: startup [--rounds N] [--settle MS] [--bare PATH] PROGRAM [ARGS...]
//   PROGRAM  the program to measure, e.g. build/src/desktop/app/ro400-config
//   --bare   the yardstick (default: bare_window beside this program)
//   --settle how long after the first frame memory is read (default 1000 ms),
//            so work the program does right after its first frame counts
//
// The first frame is seen from outside the program, on the X server: a
// Damage object on every new top-level window reports the first time the
// client draws into it, and the window must be mapped and belong to the
// launched process (_NET_WM_PID). A merely mapped window shows nothing yet,
// so mapping alone would flatter a slow first paint. Uses the X server of
// DISPLAY, or starts its own Xvfb when DISPLAY is not set.
//
// Without any X server the programs run on the offscreen platform, where no
// outside observer sees a frame: then startup_probe.so is preloaded into
// both and reports the end of the first window's first paint through a pipe.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The two calls of the X Damage library that are needed; loaded at run time
// so building the bench needs no extra development package.
using Damage = XID;
using DamageQueryExtension = Bool (*)(Display*, int*, int*);
using DamageCreate = Damage (*)(Display*, Drawable, int);
constexpr int kReportNonEmpty = 3;
struct DamageNotifyEvent {  // XDamageNotifyEvent, as far as it is read here
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
};

struct DamageApi {
    DamageQueryExtension query = nullptr;
    DamageCreate create = nullptr;
    int eventBase = 0;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Resident set of a process in MiB, from /proc.
double residentMiB(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows may vanish under us

long windowPid(Display* dpy, Window w)
{
    static const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

struct Sample {
    bool ok = false;
    double mappedMs = 0;
    double frameMs = 0;
    double residentMiB = 0;
};

[[noreturn]] void execCommand(const std::vector<std::string>& command)
{
    // The programs' own chatter would drown the table.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Memory once settled, then the end of the run.
void finish(Sample& s, pid_t pid, int settleMs, const std::string& name)
{
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    s.residentMiB = residentMiB(pid);
    s.ok = s.residentMiB > 0;
    if (!s.ok)
        std::fprintf(stderr, "startup: %s ended before its memory was read\n", name.c_str());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

Sample launchOffscreen(const std::string& probe, const std::vector<std::string>& command,
                       int settleMs)
{
    Sample s;
    int fds[2];
    if (pipe(fds) != 0)
        return s;
    timespec t0{};
    clock_gettime(CLOCK_MONOTONIC, &t0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        setenv("STARTUP_PROBE_FD", std::to_string(fds[1]).c_str(), 1);
        execCommand(command);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char line[32] = {};
    const bool got = poll(&p, 1, 20000) == 1 && read(fds[0], line, sizeof line - 1) > 0;
    close(fds[0]);
    if (!got) {
        std::fprintf(stderr, "startup: no first frame from %s within 20 s\n", command[0].c_str());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return s;
    }
    const long long frameNs = std::atoll(line);
    s.frameMs = (frameNs - (static_cast<long long>(t0.tv_sec) * 1000000000LL + t0.tv_nsec)) / 1e6;
    s.mappedMs = s.frameMs;  // nothing is mapped offscreen
    finish(s, pid, settleMs, command[0]);
    return s;
}

Sample launch(Display* dpy, const DamageApi& damage, const std::vector<std::string>& command,
              int settleMs)
{
    Sample s;
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, True);  // forget events of earlier runs

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execCommand(command);
    }
    Window main = 0;
    std::set<Window> mapped;
    const double deadline = start + 20000;
    bool done = false;
    while (!done && nowMs() < deadline) {
        if (!XPending(dpy)) {
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, 50);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                std::fprintf(stderr, "startup: %s ended before its first frame\n",
                             command[0].c_str());
                return s;
            }
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        const double t = nowMs() - start;
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            if (damage.create)
                damage.create(dpy, e.xcreatewindow.window, kReportNonEmpty);
        } else if (e.type == MapNotify && e.xmap.event == root) {
            if (!main && windowPid(dpy, e.xmap.window) == pid) {
                main = e.xmap.window;
                s.mappedMs = t;
                if (!damage.create) {  // no Damage: the mapping is all we can see
                    s.frameMs = t;
                    done = true;
                }
            }
        } else if (damage.create && e.type == damage.eventBase) {
            const auto* d = reinterpret_cast<const DamageNotifyEvent*>(&e);
            if (main && d->drawable == main) {
                s.frameMs = t;
                done = true;
            }
        }
    }
    if (done) {
        finish(s, pid, settleMs, command[0]);
    } else {
        std::fprintf(stderr, "startup: no first frame from %s within 20 s\n", command[0].c_str());
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XSelectInput(dpy, root, NoEventMask);
    XSync(dpy, True);
    return s;
}

// Starts Xvfb on a free display; returns its pid and sets DISPLAY.
pid_t startXvfb()
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[32] = {};
    std::size_t got = 0;
    while (got < sizeof buffer - 1) {
        const ssize_t n = read(fds[0], buffer + got, sizeof buffer - 1 - got);
        if (n <= 0 || std::memchr(buffer, '\n', got + static_cast<std::size_t>(n)))
            break;
        got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    const int display = std::atoi(buffer);
    if (buffer[0] < '0' || buffer[0] > '9') {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    return pid;
}

std::string besideThisProgram(const char* name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string("./x");
    return dir.substr(0, dir.find_last_of('/') + 1) + name;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: startup [--rounds N] [--settle MS] [--bare PATH] PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    int settleMs = 1000;
    std::string bare = besideThisProgram("bare_window");
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string opt = argv[i];
        if (i + 1 >= argc)
            return usage();
        if (opt == "--rounds")
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (opt == "--settle")
            settleMs = std::max(0, std::atoi(argv[++i]));
        else if (opt == "--bare")
            bare = argv[++i];
        else
            return usage();
    }
    if (i >= argc)
        return usage();
    std::vector<std::string> program(argv + i, argv + argc);
    const std::vector<std::string> yardstick{bare};
    for (const std::string& path : {program[0], bare}) {
        if (access(path.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "startup: cannot run %s\n", path.c_str());
            return 2;
        }
    }

    // Qt wants a private runtime directory; one for the whole run.
    if (!getenv("XDG_RUNTIME_DIR")) {
        char dir[] = "/tmp/startup-runtime-XXXXXX";
        if (mkdtemp(dir))
            setenv("XDG_RUNTIME_DIR", dir, 1);
    }

    pid_t xvfb = -1;
    std::string platform;
    const char* display = getenv("DISPLAY");
    if (display && *display) {
        platform = std::string("X server ") + display;
    } else {
        xvfb = startXvfb();
        if (xvfb >= 0)
            platform = std::string("own Xvfb ") + getenv("DISPLAY");
    }
    Display* dpy = xvfb >= 0 || (display && *display) ? XOpenDisplay(nullptr) : nullptr;
    const std::string probe = besideThisProgram("startup_probe.so");
    if (!dpy) {
        if (access(probe.c_str(), R_OK) != 0) {
            std::fprintf(stderr, "startup: no X server and no %s\n", probe.c_str());
            return 1;
        }
        platform = "offscreen (no X server)";
    }
    if (dpy)
        XSetErrorHandler(ignoreXErrors);
    DamageApi damage;
    if (void* lib = dpy ? dlopen("libXdamage.so.1", RTLD_NOW) : nullptr) {
        damage.query = reinterpret_cast<DamageQueryExtension>(dlsym(lib, "XDamageQueryExtension"));
        damage.create = reinterpret_cast<DamageCreate>(dlsym(lib, "XDamageCreate"));
        int errorBase = 0;
        if (!damage.query || !damage.create || !damage.query(dpy, &damage.eventBase, &errorBase))
            damage.create = nullptr;
    }

    std::printf("platform: %s; first frame seen by %s\n", platform.c_str(),
                !dpy            ? "the preloaded probe (end of the first window's first paint)"
                : damage.create ? "X Damage (first drawing into the mapped window)"
                                : "the mapping only (no X Damage library)");
    std::printf("%d rounds, memory read %d ms after the first frame; load average before: %s\n",
                rounds, settleMs, loadAverage().c_str());
    std::fflush(stdout);

    std::vector<double> frame[2], mapped[2], memory[2];
    const std::vector<std::string>* commands[2] = {&yardstick, &program};
    for (int r = 0; r < rounds; ++r) {
        // Alternate which one goes first, so neither always finds warm caches.
        for (int k = 0; k < 2; ++k) {
            const int which = (r + k) % 2;
            const Sample s = dpy ? launch(dpy, damage, *commands[which], settleMs)
                                 : launchOffscreen(probe, *commands[which], settleMs);
            if (!s.ok)
                continue;
            frame[which].push_back(s.frameMs);
            mapped[which].push_back(s.mappedMs);
            memory[which].push_back(s.residentMiB);
        }
    }
    if (dpy)
        XCloseDisplay(dpy);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    if (frame[0].empty() || frame[1].empty()) {
        std::fprintf(stderr, "startup: no complete runs\n");
        return 1;
    }
    const char* names[2] = {"bare window", program[0].c_str()};
    std::printf("%-40s %12s %12s %12s %5s\n", "", "first frame", "mapped", "resident", "runs");
    for (int w = 0; w < 2; ++w) {
        std::string name = names[w];
        if (name.size() > 40)
            name = "..." + name.substr(name.size() - 37);
        std::printf("%-40s %9.1f ms %9.1f ms %8.1f MiB %5zu\n", name.c_str(), median(frame[w]),
                    median(mapped[w]), median(memory[w]), frame[w].size());
    }
    std::printf("%-40s %11.2fx %11.2fx %11.2fx\n", "ratio (program / bare window)",
                median(frame[1]) / median(frame[0]), median(mapped[1]) / median(mapped[0]),
                median(memory[1]) / median(memory[0]));
    std::printf("load average after: %s\n", loadAverage().c_str());
    return 0;
}
