#include "app/korvadoc.h"

IMPLEMENT_DYNCREATE(CKorvaDoc, CDocument)

BEGIN_MESSAGE_MAP(CKorvaDoc, CDocument)
END_MESSAGE_MAP()

CKorvaDoc::CKorvaDoc() = default;

CKorvaDoc::~CKorvaDoc() = default;

BOOL CKorvaDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

void CKorvaDoc::Serialize(CArchive& ar) {
    // The points live for one run only: nothing is written when storing, nothing read
    // when loading.
    static_cast<void>(ar.IsStoring());
}
