// The program's entry point.
#include "framework/app.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
