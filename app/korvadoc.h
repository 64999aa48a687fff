// The document: the points the user has added in this run. Nothing is ever stored.
#pragma once

#include "framework/afxwin.h"

class CShape;

class CKorvaDoc : public CDocument {
    DECLARE_DYNCREATE(CKorvaDoc)

protected:
    CKorvaDoc();

public:
    ~CKorvaDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

    // The document owns every shape from the moment it is added.
    void AddShape(CShape* pShape);
    void DrawAll();
    // Makes no OpenGL call, so it needs no current context.
    void ClearShapes();
    // Deletes the shape added last, if there is one.
    void RemoveLastShape();

    CObList m_shapes;

    DECLARE_MESSAGE_MAP()
};
