// The minimal Qt program the start-up and idle figures compare with: one OpenGL window,
// shown, cleared and swapped once; then the process ends, or with --stay sits idle.
#include <GL/gl.h>

#include <QGuiApplication>
#include <cstring>
#include <unistd.h>

#include "baseline/bare_gl_window.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    BareGlWindow window;
    if (!window.ShowAt(0, 0, 1024, 768)) return 1;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window.Present();
    if (argc > 1 && std::strcmp(argv[1], "--stay") == 0) return QGuiApplication::exec();
    _exit(0);
}
