// Root object, run-time classes for dynamic creation, the object list and the archive.
#pragma once

#include <cstddef>
#include <vector>

class CObject;

struct CRuntimeClass {
    CObject* (*m_pfnCreateObject)();
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;

    // What ASSERT_VALID checks beyond the object's existence; each class adds its own rules.
    virtual void AssertValid() const {}

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(theClass) (&theClass::classInfo##theClass)

#define DECLARE_DYNCREATE(theClass)                 \
public:                                             \
    static const CRuntimeClass classInfo##theClass; \
    static CObject* CreateObject();

#define IMPLEMENT_DYNCREATE(theClass, baseClass)               \
    CObject* theClass::CreateObject() { return new theClass; } \
    const CRuntimeClass theClass::classInfo##theClass{&theClass::CreateObject};

// A list of object pointers in insertion order. The block size of the design's list is
// taken and ignored: the vector already grows by its own length.
class CObList {
public:
    explicit CObList(std::size_t /*nBlockSize*/ = 10) {}
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    void AddTail(CObject* pObject) { m_items.push_back(pObject); }
    void RemoveAll() { m_items.clear(); }
    // The last object, taken out of the list; null when the list is empty.
    CObject* RemoveTail() {
        if (m_items.empty()) return nullptr;
        CObject* pObject = m_items.back();
        m_items.pop_back();
        return pObject;
    }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<CObject*> m_items;
};

// Nothing is ever stored or loaded: the archive only names the way it would go.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    explicit CArchive(Mode) {}
};
