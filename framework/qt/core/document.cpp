/*
 * Keeps a document's views and title, and passes changes on to the views and their frames. AddView
 * and RemoveView set both ends of the link, the list here and the view's pointer back, which
 * AssertValid checks against each other.
 */
#include "framework/document.h"

#include "framework/assertions.h"
#include "framework/doctemplate.h"
#include "framework/frame.h"
#include "framework/view.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

// Views that outlive the document lose their pointer to it, or their destructors would call
// RemoveView on freed memory.
CDocument::~CDocument() {
    for (CView* view : m_views) view->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

// There is no file behind a document here, so saving serializes into an archive that
// keeps nothing.
void CDocument::OnFileSave() {
    CArchive archive(CArchive::store);
    Serialize(archive);
}

void CDocument::OnFileSaveAs() { OnFileSave(); }

// A null pSender skips no view. OnUpdate must not add or remove views, as the loop walks the live
// list.
void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (CView* view : m_views)
        if (view != pSender) view->OnUpdate(pSender, lHint, pHint);
}

void CDocument::AssertValid() const {
    CCmdTarget::AssertValid();
    for (const CView* view : m_views) ASSERT(view && view->GetDocument() == this);
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    std::erase(m_views, pView);
    pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle();
}

void CDocument::OnCloseDocument() {
    // Destroying a frame destroys its views; copy the list since it shrinks meanwhile.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame()) frames.push_back(frame);
    for (CFrameWnd* frame : frames) frame->DestroyWindow();
    // The contents go once the frames are down; the destructor then tells the template, and the
    // caller must not touch the document again.
    DeleteContents();
    delete this;
}
