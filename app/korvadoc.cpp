#include "app/korvadoc.h"

#include "scene/shape.h"

IMPLEMENT_DYNCREATE(CKorvaDoc, CDocument)

BEGIN_MESSAGE_MAP(CKorvaDoc, CDocument)
END_MESSAGE_MAP()

namespace {

// Only AddShape puts entries in the list, so every one is a shape.
CShape* AsShape(CObject* pObject) { return static_cast<CShape*>(pObject); }

}  // namespace

CKorvaDoc::CKorvaDoc() : m_shapes(10) {}

CKorvaDoc::~CKorvaDoc() { ClearShapes(); }

BOOL CKorvaDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

// The points live for one run only: nothing is written when storing, nothing read when
// loading.
void CKorvaDoc::Serialize(CArchive&) {}

void CKorvaDoc::AddShape(CShape* pShape) { m_shapes.AddTail(pShape); }

void CKorvaDoc::DrawAll() {
    for (CObject* pObject : m_shapes) AsShape(pObject)->Draw();
}

void CKorvaDoc::RemoveLastShape() { delete m_shapes.RemoveTail(); }

void CKorvaDoc::ClearShapes() {
    for (CObject* pObject : m_shapes) delete pObject;
    m_shapes.RemoveAll();
}
