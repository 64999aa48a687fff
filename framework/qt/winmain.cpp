// The program's entry point: the framework's runtime lives exactly as long as the program.
#include "framework/app.h"
#include "framework/qt/runtime.h"

int main(int argc, char** argv) {
    fw::RuntimeScope runtime;
    return AfxWinMain(argc, argv);
}
