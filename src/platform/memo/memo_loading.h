// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/operations/operation.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class TMemo;
class TTextLoad;
class TTextSource;

// Loading a whole text through Scintilla's document loader, on the caller's thread (Load) or on
// a worker thread as an operation while the window goes on painting (Start).
//
// A load builds a new document apart from the editor and hands it to the editor only once the
// whole text is there, so a failed or cancelled load leaves the editor exactly as it was, and no
// load ever shows half a text. While a started load runs, its operation holds the busy gate: the
// text is read-only and the window takes no input but Escape, which cancels the load at once.
// The editor tells how far it is and that it ended through its LoadProgress and LoadEnded
// signals; the operation's outcome says how.
class TMemoLoading final {
public:
    // `showDocument` puts a loaded document, with the one reference the editor is to release,
    // in the editor's place.
    TMemoLoading(TMemo& memo, std::function<void(void*)> showDocument);
    ~TMemoLoading();
    TMemoLoading(const TMemoLoading&) = delete;
    TMemoLoading& operator=(const TMemoLoading&) = delete;

    // Loads and shows the text, or throws what made it fail.
    void Load(std::unique_ptr<TTextSource> source);
    // Starts the load; `fileName` is what the operation works on.
    void Start(std::unique_ptr<TTextSource> source, const QString& fileName = {});
    const TOperation& Operation() const { return m_operation; }
    void Cancel() { m_operation.Cancel(); }

private:
    class Work;
    std::shared_ptr<TTextLoad> newLoad(std::unique_ptr<TTextSource> source);
    TOutcome apply(TTextLoad& load);

    TMemo& m_memo;
    std::function<void(void*)> m_showDocument;
    // Lets a load's worker thread reach the editor to make Scintilla's loader, and no longer once
    // the editor is gone.
    struct LoaderLink;
    std::shared_ptr<LoaderLink> m_loaderLink;
    TOperation m_operation;
};

} // namespace platform
