/*
 * Puts a text into the status pane, measures whether it fits, and asks a widget for its tooltip by
 * sending it the event directly, so no pointer has to move.
 */
#include "support/status_pane.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "harness/korva_session.h"

QLabel* ShowInStatusPane(const KorvaSession& korva, const std::string& text) {
    korva.State().SetStatus(text);
    // The label is looked up after the idle pass, and is null if none is named "pane1".
    korva.Idle();
    return korva.Window()->statusBar()->findChild<QLabel*>("pane1");
}

bool ShowsWhole(const QLabel& pane) {
    // An exact fit counts as whole: 96 + 4 fits a width of 100.
    return pane.fontMetrics().horizontalAdvance(pane.text()) + pane.indent() <= pane.contentsRect().width();
}

// A hidden tip fades out for a moment, and meanwhile still counts as shown.
void HideTooltip() {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20000)) << "the tooltip never went";
}

std::string TooltipShownBy(QWidget* widget) {
    // Otherwise an earlier tip could pass for this widget's.
    HideTooltip();
    const QPoint centre = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &rest);
    const std::string shown = QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    HideTooltip();
    return shown;
}
