#pragma once
// A test's own resource module, registered for the life of the object: a
// fixture member declared before the pages and dialogs has their templates
// and strings in place when they are made.
#include "platform/base/ResourceTables.h"

class ScopedResourceModule {
public:
    explicit ScopedResourceModule(const CResourceModule* module) : m_pModule(module)
    {
        CResourceTables::Register(module);
    }
    ~ScopedResourceModule() { CResourceTables::Unregister(m_pModule); }
    ScopedResourceModule(const ScopedResourceModule&) = delete;
    ScopedResourceModule& operator=(const ScopedResourceModule&) = delete;

private:
    const CResourceModule* m_pModule;
};
