// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// In Scintilla's own namespace, so that the type is the library's to the language and to the
// run-time checks alike.
namespace Scintilla {

// Scintilla's document loader, as the Scintilla 3.10 inside Debian's QScintilla 2.13 declares
// it in ILexer.h, a header QScintilla does not install. SCI_CREATELOADER returns one: a document
// built apart from any editor, so that it can be filled on another thread; SCI_SETDOCPOINTER
// then shows what ConvertToDocument returns. Only the order and the signatures of the virtual
// functions matter to the binding (tst_memo_loader proves it against the library); SCI_METHOD is
// empty off Windows, and Sci_Position is ptrdiff_t.
class ILoader {
public:
    // Drops the loader's reference: with nothing converted, the document is freed.
    virtual int Release() = 0;
    // Appends bytes; SC_STATUS_OK, or SC_STATUS_BADALLOC when the buffer cannot grow.
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    // The document, still holding the loader's one reference, for SCI_SETDOCPOINTER.
    virtual void* ConvertToDocument() = 0;

protected:
    // Freed only through Release(); a non-virtual destructor adds nothing to the table.
    ~ILoader() = default;
};

} // namespace Scintilla

namespace platform {

// Calls through the loader. The library's own type information for Scintilla's classes is
// hidden inside it, so the sanitizers' check of dynamic types cannot match a loader to the
// declaration above and would report every call: these calls alone skip that one check.
#if defined(__clang__)
#define CGI_EDITOR_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
#else
#define CGI_EDITOR_NO_VPTR_CHECK
#endif

CGI_EDITOR_NO_VPTR_CHECK inline int LoaderRelease(Scintilla::ILoader* loader) {
    return loader->Release();
}
CGI_EDITOR_NO_VPTR_CHECK inline int LoaderAddData(Scintilla::ILoader* loader, const char* data,
                                                  std::ptrdiff_t length) {
    return loader->AddData(data, length);
}
CGI_EDITOR_NO_VPTR_CHECK inline void* LoaderConvertToDocument(Scintilla::ILoader* loader) {
    return loader->ConvertToDocument();
}

} // namespace platform
