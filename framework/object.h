// Root object, run-time classes for dynamic creation, the object list and the archive.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
};

class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(theClass) (&theClass::classInfo##theClass)

#define DECLARE_DYNCREATE(theClass)                    \
public:                                                \
    static const CRuntimeClass classInfo##theClass;    \
    static CObject* CreateObject();                    \
    virtual const CRuntimeClass* GetRuntimeClass() const;

#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                          \
    CObject* theClass::CreateObject() { return new theClass; }                            \
    const CRuntimeClass theClass::classInfo##theClass{#theClass, &theClass::CreateObject}; \
    const CRuntimeClass* theClass::GetRuntimeClass() const { return RUNTIME_CLASS(theClass); }

// A list of object pointers in insertion order. Storage grows at least a block of nodes
// at a time, and by the list's own length once that is longer, so that appending stays
// cheap however many objects the list comes to hold.
class CObList {
public:
    explicit CObList(std::size_t nBlockSize = 10) : m_nBlockSize(nBlockSize ? nBlockSize : 1) {}
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    void AddTail(CObject* pObject) {
        if (m_items.size() == m_items.capacity())
            m_items.reserve(m_items.size() + std::max(m_nBlockSize, m_items.size()));
        m_items.push_back(pObject);
    }
    void RemoveAll() { m_items.clear(); }
    std::size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::size_t m_nBlockSize;
    std::vector<CObject*> m_items;
};

// Nothing is ever stored or loaded; the archive only says which way it would go.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    explicit CArchive(Mode mode) : m_mode(mode) {}
    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

private:
    Mode m_mode;
};
