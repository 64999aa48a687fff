// Documents: the data behind the views, and the request that repaints them.
#pragma once

#include <string>
#include <vector>

#include "framework/cmdtarget.h"

class CView;
class CDocTemplate;

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar);
    virtual void OnCloseDocument();

    // Every view of the document names it as its document.
    void AssertValid() const override;

    // Repaints every view but pSender; the hint is passed on to each view's OnUpdate.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    void AddView(CView* pView);
    void RemoveView(CView* pView);

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title);

    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CView*> m_views;
    std::string m_strTitle;
};
