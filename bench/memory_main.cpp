// A minute at the mouse, scripted: rounds of commands and mouse events through every
// mode, each followed by the paint it asks for. The peak resident memory of this process
// is the memory figure.
#include <QApplication>

#include "baseline/minute_of_use.h"
#include "resources/resource.h"
#include "support/korva_in_process.h"

namespace {

using Mouse = KorvaInProcess::Mouse;

void Click(const KorvaInProcess& korva, int x, int y) {
    korva.SendMouse(Mouse::Move, x, y, false);
    korva.SendMouse(Mouse::Press, x, y, true);
    korva.SendMouse(Mouse::Release, x, y, false);
    korva.Settle();
}

void Drag(const KorvaInProcess& korva, int fromX, int fromY, int toX, int toY) {
    korva.SendMouse(Mouse::Move, fromX, fromY, false);
    korva.SendMouse(Mouse::Press, fromX, fromY, true);
    for (int step = 1; step <= 8; ++step)
        korva.SendMouse(Mouse::Move, fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8, true);
    korva.SendMouse(Mouse::Release, toX, toY, false);
    korva.Settle();
}

// 20 commands and 57 mouse events a round.
void OneRound(const KorvaInProcess& korva, int round) {
    korva.Command(ID_ADD_POINT);
    for (int i = 0; i < 5; ++i) Click(korva, 100 + 37 * i + round, 80 + 29 * i);
    korva.Command(ID_SHOW_CYLINDER);
    korva.Command(ID_ROTATE);
    Drag(korva, 400, 300, 430 + round, 260);
    korva.Command(ID_SHOW_SURFACE);
    korva.Command(ID_SHADE);
    korva.Command(ID_ENLARGE);
    korva.Command(ID_SHRINK);
    korva.Command(ID_ROTATE);
    Drag(korva, 500, 300, 480, 350);
    korva.Command(ID_RESTORE);
    korva.Command(ID_PLANE_PATCH);
    korva.Command(ID_SHADE);
    korva.Command(ID_TEXTURE);
    korva.Command(ID_SHOW_CONTROL_POINTS);
    korva.Command(ID_DRAG_CONTROL_POINTS);
    for (int i = 0; i < 20; ++i) korva.SendMouse(Mouse::Move, 300 + 10 * i, 300 + 5 * i, false);
    korva.Settle();
    korva.Command(ID_TEXTURE);
    korva.Command(ID_RESTORE);
    korva.Command(ID_SHOW_CONTROL_POINTS);
    korva.Command(ID_ARROW);
    korva.Command(ID_ADD_POINT);
    korva.Command(ID_RESTORE);  // clears the points
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    KorvaInProcess korva(argv[0]);
    korva.ResizeView(1024, 768);
    RepeatForAMinute([&](int round) { OneRound(korva, round); });
    return 0;
}
