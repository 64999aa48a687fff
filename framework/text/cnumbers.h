// Numbers written or read by the C library (printf, scanf and kin) come out the C way in
// the scope of a CNumericLocale, whatever the desktop's locale: Qt switches the process to
// that locale at start-up, and a comma for the decimal point would make "0.5" unreadable
// and "(1,500,2,000)" ambiguous. Plain C++, no Qt.
#pragma once

#include <locale.h>

namespace fw {

// The calling thread uses the C locale while the object lives (glibc hands out its built-in
// C locale here, with nothing to allocate); other threads are left alone. Should the C
// locale not be had, nothing changes.
class CNumericLocale {
public:
    CNumericLocale() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t{})) {
        if (m_c) m_previous = uselocale(m_c);
    }
    ~CNumericLocale() {
        if (!m_c) return;
        uselocale(m_previous);
        freelocale(m_c);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_previous{};
};

}  // namespace fw
