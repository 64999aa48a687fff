// Document templates: which document, frame and view classes make up a document's window.
#pragma once

#include <string>

#include "framework/cmdtarget.h"

// Keeps the run-time classes of a document, its frame and its view, so that opening a document
// needs no knowledge of their concrete types. The abstract base holds the classes and offers the
// creation steps as protected helpers, while the single-document template implements opening and
// removal around one document pointer.
class CDocument;
class CFrameWnd;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    virtual CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual void RemoveDocument(CDocument* pDoc) = 0;

    // Field of the resource's document string; empty when the string or field is absent.
    std::string GetDocString(DocStringIndex index) const;

protected:
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* pDoc);
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible);

    UINT m_nIDResource;
    // CRuntimeClass::CreateObject gives a plain CObject pointer for each of these three, or null
    // when the class has no creator function, so a result needs a cast and a null check.
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
    void RemoveDocument(CDocument* pDoc) override;

private:
    CDocument* m_pOnlyDoc = nullptr;
};
