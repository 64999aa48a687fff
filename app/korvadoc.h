// The document: the points the user has added in this run. Nothing is ever stored.
#pragma once

#include "framework/afxwin.h"

class CKorvaDoc : public CDocument {
    DECLARE_DYNCREATE(CKorvaDoc)

protected:
    CKorvaDoc();

public:
    ~CKorvaDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    DECLARE_MESSAGE_MAP()
};
