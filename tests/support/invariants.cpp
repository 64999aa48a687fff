/*
 * Collects every broken rule into one text instead of stopping at the first. Broken lets the idle
 * pass bring the program up to date, then looks at the toolbar, the patches, the OpenGL context,
 * the status texts and the trace lines gathered since its last call.
 */
#include "support/invariants.h"

#include <GL/gl.h>

#include <QAction>
#include <QOpenGLContext>
#include <QToolBar>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "harness/korva_session.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "view/korvaview.h"

namespace {

// Broken uses the action found for each of these ids, so a button that leaves the toolbar must
// leave this list too.
const unsigned kModeButtons[] = {ID_ARROW, ID_ADD_POINT, ID_SHOW_CYLINDER, ID_SHOW_SURFACE, ID_PLANE_PATCH};

bool AllFinite(const double* values, int count) {
    return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

bool ShowsUndefinedNumber(std::string text) {
    // Lower case first, so that "NaN" and "Infinity" are found as well. The unsigned char matters:
    // tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

void CheckPatch(std::ostringstream& faults, const char* name, const CBezierPatch& patch) {
    // The nested array is read as one run of 48 doubles from its first element.
    if (!AllFinite(&patch.m_ctrl[0][0][0], 48)) faults << name << ": a control point is not finite\n";
    if (!AllFinite(patch.m_savedMatrix, 16)) faults << name << ": the saved matrix is not finite\n";
    if (!AllFinite(patch.m_color, 3)) faults << name << ": the colour is not finite\n";
}

}  // namespace

Invariants::Invariants(const KorvaSession& korva, unsigned injectedError)
    : m_korva(korva), m_injectedError(injectedError) {}

std::string Invariants::Broken() {
    std::ostringstream faults;
    m_korva.Idle();

    // A hidden toolbar is not updated, as nobody sees it; it is when it shows again.
    const auto pressed = std::count_if(std::begin(kModeButtons), std::end(kModeButtons),
                                       [this](unsigned id) { return m_korva.ToolBarAction(id)->isChecked(); });
    if (m_korva.ToolBar()->isVisible() && pressed != 1) faults << pressed << " display-mode buttons pressed\n";

    const ViewState view = m_korva.State();
    CheckPatch(faults, "patch", *view.Patch());
    CheckPatch(faults, "surface", *view.Surface());

    // Must come before WithContext, which releases the context at its end and would hide one left
    // current.
    if (QOpenGLContext::currentContext()) faults << "a context is left current\n";
    double modelview[16];
    GLenum error = GL_NO_ERROR;
    m_korva.WithContext([&] {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        // Reading the error also clears it, so the next call does not report it again.
        error = glGetError();
    });
    if (!AllFinite(modelview, 16)) faults << "the modelview matrix is not finite\n";
    // The default injected error 0 equals GL_NO_ERROR and so excuses nothing.
    if (error != GL_NO_ERROR && error != m_injectedError) faults << "OpenGL error " << error << " pending\n";

    for (const std::string& text : {view.Status(), m_korva.StatusText()})
        if (ShowsUndefinedNumber(text)) faults << "the status text shows \"" << text << "\"\n";

    // The closing parenthesis keeps an injected 128 from excusing a traced 1285.
    const std::string injected = " had error: #(" + std::to_string(m_injectedError) + ")";
    for (const std::string& line : m_trace.Lines())
        if (line.find(" had error: ") != std::string::npos && line.find(injected) == std::string::npos)
            faults << "traced: " << line;
    m_trace.Clear();
    return faults.str();
}
