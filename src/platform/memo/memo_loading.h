// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace platform {

class TMemo;
class TTextLoad;
class TTextSource;

// Loading a whole text through Scintilla's document loader, on the caller's thread (Load) or on
// a worker thread while the window goes on painting (Start).
//
// A load builds a new document apart from the editor and hands it to the editor only once the
// whole text is there, so a failed or cancelled load leaves the editor exactly as it was, and no
// load ever shows half a text. While a started load runs, the window takes no input but Escape
// (see memo_loading.cpp); the editor hears how far it is and that it ended through its
// LoadProgress and LoadEnded signals.
class TMemoLoading final : public QObject {
public:
    // `showDocument` puts a loaded document, with the one reference the editor is to release,
    // in the editor's place.
    TMemoLoading(TMemo& memo, std::function<void(void*)> showDocument);
    ~TMemoLoading() override;
    TMemoLoading(const TMemoLoading&) = delete;
    TMemoLoading& operator=(const TMemoLoading&) = delete;

    // Loads and shows the text, or throws what made it fail.
    void Load(std::unique_ptr<TTextSource> source);
    // Starts the load; `fileName` is what LoadFileName says while it runs.
    void Start(std::unique_ptr<TTextSource> source, const QString& fileName = {});
    bool IsLoading() const { return m_load != nullptr; }
    QString FileName() const { return m_fileName; }
    int Percent() const { return m_percent < 0 ? 0 : m_percent; }
    void Finish();
    void Cancel();

private:
    std::shared_ptr<TTextLoad> newLoad(std::unique_ptr<TTextSource> source);
    void apply(TTextLoad& load);
    void poll();
    void stopWatching();

    TMemo& m_memo;
    std::function<void(void*)> m_showDocument;
    // Lets a load's worker thread reach the editor to make Scintilla's loader, and no longer once
    // the editor is gone.
    struct LoaderLink;
    std::shared_ptr<LoaderLink> m_loaderLink;
    std::shared_ptr<TTextLoad> m_load;
    std::unique_ptr<QObject> m_guard;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_percent = -1;
    QString m_fileName;
};

} // namespace platform
