// A desktop's locale inside one test: the numbers of the C library and of Qt both follow
// it, as they do in a program that a desktop of that language starts.
#pragma once

#include <QLocale>
#include <QTemporaryDir>
#include <optional>
#include <string>

// While the object lives, the process's LC_NUMERIC is the named UTF-8 locale ("de_DE")
// and Qt's default locale is that language's. A machine without the C library's locale
// gets one compiled from the system's locale sources into a folder of our own, which glibc
// reads through LOCPATH at each setlocale.
class DesktopLocale {
public:
    explicit DesktopLocale(const std::string& language);
    ~DesktopLocale();
    DesktopLocale(const DesktopLocale&) = delete;
    DesktopLocale& operator=(const DesktopLocale&) = delete;

    bool Active() const { return m_active; }
    const std::string& WhyNot() const { return m_whyNot; }

private:
    bool Compile();

    std::string m_language;
    std::string m_name;
    std::string m_previous;
    std::optional<std::string> m_oldLocPath;
    QLocale m_previousQt;
    QTemporaryDir m_dir;
    bool m_active = false;
    std::string m_whyNot;
};
