// Korva started exactly as its entry point starts it, ending the process as soon as the
// view's first frame has been swapped: the start-up figure times this whole process.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>
#include <unistd.h>

#include "framework/app.h"
#include "framework/testing/testing.h"

namespace {

// The view paints while its expose or update event is handled; the check runs once that
// event has been delivered in full.
class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) && watched->isWindowType())
            QMetaObject::invokeMethod(this, [] {
                if (fw::testing::PaintCount() > 0) _exit(0);
            }, Qt::QueuedConnection);
        return false;
    }
};

void WatchForFirstFrame() { qApp->installEventFilter(new FirstFrameWatch(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstFrame)

// The runtime with test hooks, whose paint count tells when the first frame is out; the
// program runs as its entry point runs it.
int main(int argc, char** argv) {
    fw::testing::Reset();
    return AfxWinMain(argc, argv);
}
