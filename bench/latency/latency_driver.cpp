// Latency as the X server sees it: starts a program, finds its window, and sends it real input
// through the XTest extension, one event at a time; the Damage extension reports each part of the
// window that the program then draws. The latency of an event is the time from sending it to the
// first damage inside the watched rectangle. Prints the median, the 99th percentile and the worst,
// in milliseconds.
//
// With LATENCY_INSTRUCTIONS=FILE in the environment the program runs under callgrind instead, its
// counts set to zero once the warm-up is over and its figures dumped to FILE after the last
// event: the instructions the program spent from the first event to the last, divided by their
// number, a figure that the machine's load does not move. The times are then valgrind's, not the
// program's. With LATENCY_TIMES=FILE each event's time is also added to FILE, one a line, so
// that several runs can be taken together.
//
// latency_driver key  COUNT X Y W H -- PROGRAM...   letters and Backspace in turn into the focused
//                                                    text box at X,Y W x H (window pixels)
// latency_driver click COUNT CX CY X Y W H -- PROGRAM...   a left click at CX,CY; the label at X,Y W x H
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_connection_t* conn;
xcb_window_t root;
uint8_t damageEvent;
pid_t child = 0;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "latency_driver: %s\n", what);
    if (child > 0)
        kill(child, SIGTERM);
    std::exit(1);
}

xcb_atom_t atom(const char* name)
{
    auto* r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

// The program's own top-level window (the window manager's frame holds it): the one whose
// _NET_WM_PID is the program's and that is mapped.
std::optional<xcb_window_t> windowOf(xcb_window_t w, xcb_atom_t pidAtom)
{
    auto* p = xcb_get_property_reply(conn, xcb_get_property(conn, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool mine = p && xcb_get_property_value_length(p) == 4 &&
                      *static_cast<uint32_t*>(xcb_get_property_value(p)) == static_cast<uint32_t>(child);
    std::free(p);
    if (mine) {
        auto* a = xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, w), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (viewable)
            return w;
    }
    auto* tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, w), nullptr);
    if (!tree)
        return std::nullopt;
    std::optional<xcb_window_t> found;
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        found = windowOf(kids[i], pidAtom);
    std::free(tree);
    return found;
}

xcb_keycode_t keycodeOf(xcb_keysym_t sym)
{
    const xcb_setup_t* setup = xcb_get_setup(conn);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* m = xcb_get_keyboard_mapping_reply(conn, xcb_get_keyboard_mapping(conn, setup->min_keycode, count), nullptr);
    if (!m)
        fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(m);
    xcb_keycode_t code = 0;
    for (int k = 0; k < count && !code; ++k)
        for (int j = 0; j < m->keysyms_per_keycode; ++j)
            if (syms[k * m->keysyms_per_keycode + j] == sym) {
                code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
                break;
            }
    std::free(m);
    if (!code)
        fail("no key for a keysym");
    return code;
}

struct Rect
{
    int x, y, w, h;
    bool meets(const xcb_rectangle_t& r) const
    {
        return r.x < x + w && r.x + r.width > x && r.y < y + h && r.y + r.height > y;
    }
};

// Waits up to `ms` for damage that `wanted` accepts; true if it came.
template <class F> bool awaitDamage(int ms, F wanted)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn)) {
            const bool hit = (e->response_type & 0x7f) == damageEvent &&
                             wanted(reinterpret_cast<xcb_damage_notify_event_t*>(e)->area);
            std::free(e);
            if (hit)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{xcb_get_file_descriptor(conn), POLLIN, 0};
        poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
        if (xcb_connection_has_error(conn))
            fail("the X connection broke");
    }
}

// Until the window has drawn nothing for `quiet` ms (at most `limit` ms).
void settle(int quiet, int limit)
{
    const auto until = Clock::now() + std::chrono::milliseconds(limit);
    while (Clock::now() < until && awaitDamage(quiet, [](const xcb_rectangle_t&) { return true; })) {
    }
}

// Sends callgrind_control a command for the counted program.
void callgrind(const char* option)
{
    const std::string command =
        "callgrind_control " + std::string(option) + " " + std::to_string(child) + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        fail("callgrind_control failed");
}

// The instructions of callgrind's first dump, FILE.1.
long long instructionsIn(const std::string& file)
{
    std::ifstream in(file + ".1");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("totals: ", 0) == 0 || line.rfind("summary: ", 0) == 0)
            return std::atoll(line.c_str() + line.find(' ') + 1);
    fail("callgrind wrote no totals");
}

void fake(uint8_t type, uint8_t detail)
{
    xcb_test_fake_input(conn, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(conn);
}

} // namespace

int main(int argc, char** argv)
{
    int split = 1;
    while (split < argc && std::strcmp(argv[split], "--") != 0)
        ++split;
    if (split + 1 >= argc || split < 3)
        fail("usage: latency_driver key COUNT X Y W H -- PROGRAM... | click COUNT CX CY X Y W H -- PROGRAM...");
    const std::string mode = argv[1];
    const int count = std::atoi(argv[2]);
    std::vector<int> n;
    for (int i = 3; i < split; ++i)
        n.push_back(std::atoi(argv[i]));
    const bool click = mode == "click";
    if ((click && n.size() != 6) || (!click && n.size() != 4))
        fail("wrong number of figures");
    const Rect watched = click ? Rect{n[2], n[3], n[4], n[5]} : Rect{n[0], n[1], n[2], n[3]};

    conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn))
        fail("no X server");
    root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!damage || !damage->present || !xcb_get_extension_data(conn, &xcb_test_id)->present)
        fail("the X server lacks Damage or XTest");
    damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(conn, xcb_damage_query_version(conn, 1, 1), nullptr));

    const char* counted = std::getenv("LATENCY_INSTRUCTIONS");
    std::vector<std::string> command;
    if (counted)
        command = {"valgrind", "--tool=callgrind", std::string("--callgrind-out-file=") + counted};
    command.insert(command.end(), argv + split + 1, argv + argc);
    std::vector<char*> args;
    for (std::string& a : command)
        args.push_back(a.data());
    args.push_back(nullptr);
    child = fork();
    if (child == 0) {
        execvp(args[0], args.data());
        _exit(127);
    }
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    std::optional<xcb_window_t> window;
    for (int i = 0; i < (counted ? 2400 : 400) && !window; ++i) {
        window = windowOf(root, pidAtom);
        if (!window)
            usleep(25000);
    }
    if (!window)
        fail("the program showed no window");
    const xcb_damage_damage_t d = xcb_generate_id(conn);
    xcb_damage_create(conn, d, *window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_set_input_focus(conn, XCB_INPUT_FOCUS_POINTER_ROOT, *window, XCB_CURRENT_TIME);
    xcb_flush(conn);
    settle(300, 5000);

    auto* where = xcb_translate_coordinates_reply(
        conn,
        xcb_translate_coordinates(conn, *window, root, click ? n[0] : watched.x + 2, click ? n[1] : watched.y + 2),
        nullptr);
    if (!where)
        fail("no place for the window");
    xcb_test_fake_input(conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, where->dst_x, where->dst_y, 0);
    std::free(where);
    xcb_flush(conn);
    settle(100, 2000);

    const xcb_keycode_t letter = keycodeOf(0x61), backspace = keycodeOf(0xff08);
    std::vector<double> ms;
    int missed = 0;
    // The first events of a run meet what is not yet cached (glyphs, layouts, lazily loaded
    // code): they are sent, and neither timed nor counted.
    constexpr int warmUp = 50;
    for (int i = -warmUp; i < count; ++i) {
        if (i == 0 && counted)
            callgrind("-z");
        // A text change draws at least a character; the caret's blink, narrower, is no answer.
        auto answer = [&](const xcb_rectangle_t& r) { return watched.meets(r) && (click || r.width >= 4); };
        if (click) {
            fake(XCB_BUTTON_PRESS, 1);
            settle(5, 200);
        }
        const auto t0 = Clock::now();
        if (click)
            fake(XCB_BUTTON_RELEASE, 1);
        else
            fake(XCB_KEY_PRESS, i % 2 ? backspace : letter);
        const bool answered = awaitDamage(1000, answer);
        if (i >= 0 && answered)
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        else if (i >= 0)
            ++missed;
        if (!click)
            fake(XCB_KEY_RELEASE, i % 2 ? backspace : letter);
        settle(20, 500);
    }
    if (counted)
        callgrind("-d");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (ms.empty())
        fail("no event was answered");
    if (const char* times = std::getenv("LATENCY_TIMES")) {
        std::ofstream out(times, std::ios::app);
        for (double t : ms)
            out << t << '\n';
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))];
    };
    std::printf("events %zu missed %d median %.3f p99 %.3f worst %.3f", ms.size(), missed, at(0.5), at(0.99),
                ms.back());
    if (counted)
        std::printf(" instructions %lld", instructionsIn(counted) / count);
    std::printf("\n");
    return 0;
}
