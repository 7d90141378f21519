#pragma once
// CObject and run-time class records: every class that is stored with a
// class tag, or created by name (frames and views at run time), has a
// CRuntimeClass that knows its name, schema number, base class and how to
// create an instance.
#include "platform/base/Types.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                    // 0xFFFF when the class is not serialisable
    CObject* (*m_pfnCreateObject)();   // null when the class cannot be created by name
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;   // null when not creatable
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The class registered under this exact name, or null.
    static const CRuntimeClass* FromName(const char* name);
    static CObject* CreateObject(const char* name);
};

// Registers a class record at static-initialisation time.
struct CClassRegistrar {
    explicit CClassRegistrar(const CRuntimeClass* cls);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    bool IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(cls) (&cls::class##cls)

#define DECLARE_DYNAMIC(cls)               \
public:                                    \
    static const CRuntimeClass class##cls; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(cls) DECLARE_DYNCREATE(cls)

#define VX_IMPLEMENT_RUNTIMECLASS(cls, base, schema, create)                                                          \
    const CRuntimeClass cls::class##cls = {#cls, static_cast<int>(sizeof(cls)), schema, create, RUNTIME_CLASS(base)}; \
    static const CClassRegistrar s_registrar_##cls(&cls::class##cls);                                                 \
    const CRuntimeClass* cls::GetRuntimeClass() const { return RUNTIME_CLASS(cls); }

#define IMPLEMENT_DYNAMIC(cls, base) VX_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)               \
    CObject* cls::CreateObject() { return new cls; } \
    VX_IMPLEMENT_RUNTIMECLASS(cls, base, 0xFFFF, cls::CreateObject)

#define IMPLEMENT_SERIAL(cls, base, schema)          \
    CObject* cls::CreateObject() { return new cls; } \
    VX_IMPLEMENT_RUNTIMECLASS(cls, base, schema, cls::CreateObject)
