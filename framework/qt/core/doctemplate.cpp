#include "framework/doctemplate.h"

#include "framework/app.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/msgbox.h"
#include "framework/resources.h"

namespace {
constexpr const char* kFailedToCreateDoc = "Failed to create empty document.";
constexpr const char* kUntitled = "Untitled";
}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

std::string CDocTemplate::GetDocString(DocStringIndex index) const {
    const char* text = nullptr;
    if (!AfxLoadString(m_nIDResource, text)) return {};
    return std::string(fw::StringField(text, index));
}

CDocument* CDocTemplate::CreateNewDocument() {
    auto* doc = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (doc) doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc) {
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!frame) return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    // A frame whose creation fails has already deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW, nullptr, &context)) return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Documents close with their frames before the templates go. One still open here means
// the process is ending from inside the window system (its display went away), where
// touching a window would crash: the document is only let go.
CSingleDocTemplate::~CSingleDocTemplate() {
    if (m_pOnlyDoc) m_pOnlyDoc->m_pDocTemplate = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char*, BOOL bMakeVisible) {
    // The one document is re-initialised rather than replaced; file names are not used.
    if (m_pOnlyDoc) {
        if (!m_pOnlyDoc->OnNewDocument()) return nullptr;
        m_pOnlyDoc->SetTitle(kUntitled);
        return m_pOnlyDoc;
    }
    CDocument* doc = CreateNewDocument();
    if (!doc) {
        AfxMessageBox(kFailedToCreateDoc);
        return nullptr;
    }
    m_pOnlyDoc = doc;
    CFrameWnd* frame = CreateNewFrame(doc);
    if (!frame) {
        AfxMessageBox(kFailedToCreateDoc);
        delete doc;
        return nullptr;
    }
    std::string name = GetDocString(docName);
    doc->SetTitle(name.empty() ? kUntitled : name);
    if (!doc->OnNewDocument()) {
        doc->OnCloseDocument();
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc) {
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}
