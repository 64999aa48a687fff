// Assumptions that debug builds check and release builds (NDEBUG) drop: a broken one
// stops the program at once, naming the file and line that made it.
#pragma once

class CObject;

namespace fw {
[[noreturn]] void AssertFailed(const char* file, int line, const char* expression);
// A null object, or one whose own AssertValid finds it broken, fails.
void AssertValidObject(const CObject* object, const char* file, int line);
}  // namespace fw

// In release builds the operand is not evaluated; it still has to compile.
#ifdef NDEBUG
#define ASSERT(f) static_cast<void>(sizeof(f))
#define ASSERT_VALID(pOb) static_cast<void>(sizeof(pOb))
#else
#define ASSERT(f) ((f) ? static_cast<void>(0) : ::fw::AssertFailed(__FILE__, __LINE__, #f))
#define ASSERT_VALID(pOb) ::fw::AssertValidObject((pOb), __FILE__, __LINE__)
#endif
