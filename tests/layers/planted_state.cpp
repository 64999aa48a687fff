// Every shape of state that outlives a call, planted for the runtime-state check, which must
// name exactly the lines marked "caught" (check_catches_planted_state). Compiled by nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

int g_assigned = 0;  // caught
int g_constructed(0);  // caught
std::function<void()> g_callback;  // caught
std::map<int,  // caught
         std::string>
    g_overTwoLines;
static std::string s_filled(3, 'x');  // caught
const char* g_reassignable[] = {"a"};  // caught
thread_local int t_perThread = 0;  // caught

struct Counters {
    static int declared;
    static inline int defined = 0;  // caught
    static constexpr int kLimit = 1;
};
int Counters::declared = 0;  // caught

int Count() {
    static int calls = 0;  // caught
    return ++calls;
}

bool RunOnce() {
    static const bool done = (Count(), true);  // caught
    return done;
}

// Behind a const handle: what the handle reaches can change.
int* const g_pointerToMutable = new int;  // caught
int* const g_pointersToMutable[] = {nullptr};  // caught
const std::unique_ptr<int> g_owner = std::make_unique<int>();  // caught
struct Hits {
    mutable int count = 0;  // caught
    int Add() const { return ++count; }
};
const Hits g_hits;  // caught
constexpr Hits kHitsToo{};  // changes through the member caught above
const std::string g_name = "x";  // caught: the compiler cannot tell it from a handle

// Outside the runtime: one per process by nature, and says so.
int g_perProcess = 0;

// Not state: constants and locals.
const int kConstant = 1;
constexpr int kConstexpr = 2;
const char* const kNames[] = {"a"};
void (*const kAction)() = nullptr;
struct Row {
    int id;
    const char* name;
};
constexpr Row kRows[] = {{1, "a"}};
int Local() {
    int local = kConstant + kConstexpr + Counters::kLimit;
    static constexpr int kTable[] = {1, 2};
    return local + kTable[0] + kRows[0].id + kHitsToo.Add() + static_cast<int>(sizeof kNames);
}
