// A minute at the mouse, scripted: rounds of commands and mouse events through every
// mode, each followed by the paint it asks for. The peak resident memory of this process
// is the memory figure.
#include <QApplication>

#include "baseline/minute_of_use.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "resources/resource.h"

namespace {

// Long enough for the repaint a command or a click asks for.
constexpr int kPaintMilliseconds = 10;

void Command(const KorvaSession& korva, UINT id) {
    korva.Command(id);
    korva.Settle(kPaintMilliseconds);
}

void Click(const KorvaSession& korva, QPoint at) {
    korva.Move(at);
    korva.Click(at);
    korva.Settle(kPaintMilliseconds);
}

void Drag(const KorvaSession& korva, QPoint from, QPoint to) {
    korva.Move(from);
    korva.Press(from);
    korva.MoveAlong(from, to, 8);
    korva.Release(to);
    korva.Settle(kPaintMilliseconds);
}

// 20 commands and 57 mouse events a round.
void OneRound(const KorvaSession& korva, int round) {
    Command(korva, ID_ADD_POINT);
    for (int i = 0; i < 5; ++i) Click(korva, QPoint(100 + 37 * i + round, 80 + 29 * i));
    Command(korva, ID_SHOW_CYLINDER);
    Command(korva, ID_ROTATE);
    Drag(korva, QPoint(400, 300), QPoint(430 + round, 260));
    Command(korva, ID_SHOW_SURFACE);
    Command(korva, ID_SHADE);
    Command(korva, ID_ENLARGE);
    Command(korva, ID_SHRINK);
    Command(korva, ID_ROTATE);
    Drag(korva, QPoint(500, 300), QPoint(480, 350));
    Command(korva, ID_RESTORE);
    Command(korva, ID_PLANE_PATCH);
    Command(korva, ID_SHADE);
    Command(korva, ID_TEXTURE);
    Command(korva, ID_SHOW_CONTROL_POINTS);
    Command(korva, ID_DRAG_CONTROL_POINTS);
    korva.MoveAlong(QPoint(300, 300), QPoint(500, 400), 20);
    korva.Settle(kPaintMilliseconds);
    Command(korva, ID_TEXTURE);
    Command(korva, ID_RESTORE);
    Command(korva, ID_SHOW_CONTROL_POINTS);
    Command(korva, ID_ARROW);
    Command(korva, ID_ADD_POINT);
    Command(korva, ID_RESTORE);  // clears the points
}

}  // namespace

int main(int argc, char** argv) {
    fw::testing::Reset();
    QApplication application(argc, argv);
    KorvaSession korva(KorvaSession::Delivery::Direct);
    korva.ResizeView(1024, 768);
    RepeatForAMinute([&](int round) { OneRound(korva, round); });
    return 0;
}
