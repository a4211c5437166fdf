// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the editor is measured against: the least work the same job can take on the same
// engine. A bare QScintilla widget in its leanest form (no styles, no change notifications),
// fed by a plain read and a one-pass normalisation; a plain write and fsync for saving.
//
//   editor_floor open FILE            read, normalise, hand to the widget, show it, take a key
//   editor_floor save FILE TARGET     write the normalised bytes to TARGET and sync them
#include "bench_support.h"

#include <Qsci/qsciscintillabase.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes in a buffer that is never filled with zeros first: only what is written is touched.
struct Bytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

Bytes ReadFile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        std::exit(1);
    Bytes bytes{std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(info.st_size)),
                static_cast<std::size_t>(info.st_size)};
    std::size_t done = 0;
    while (done < bytes.size) {
        const ssize_t got = ::read(fd, bytes.data.get() + done, bytes.size - done);
        if (got <= 0)
            std::exit(1);
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return bytes;
}

// Every CR LF, lone CR and lone LF becomes CR LF, in one pass.
Bytes Normalise(const Bytes& in) {
    Bytes out{std::make_unique_for_overwrite<char[]>(in.size * 2), 0};
    char* o = out.data.get();
    const char* i = in.data.get();
    const char* const end = i + in.size;
    while (i < end) {
        const char c = *i++;
        if (c == '\r') {
            *o++ = '\r';
            *o++ = '\n';
            if (i < end && *i == '\n')
                ++i;
        } else if (c == '\n') {
            *o++ = '\r';
            *o++ = '\n';
        } else {
            *o++ = c;
        }
    }
    out.size = static_cast<std::size_t>(o - out.data.get());
    return out;
}

void WriteAndSync(const char* path, const Bytes& bytes) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::exit(1);
    std::size_t done = 0;
    while (done < bytes.size) {
        const ssize_t put = ::write(fd, bytes.data.get() + done, bytes.size - done);
        if (put <= 0)
            std::exit(1);
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        std::exit(1);
}

long Send(QsciScintillaBase& widget, unsigned int message, unsigned long wParam = 0,
          long lParam = 0) {
    return widget.SendScintilla(message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: editor_floor open|save FILE [TARGET]\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "save" && argc > 3) {
        const Bytes bytes = Normalise(ReadFile(argv[2]));
        const bench::Stopwatch watch;
        WriteAndSync(argv[3], bytes);
        bench::Report("ms", watch.Milliseconds());
        bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
        return 0;
    }
    if (mode != "open")
        return 2;

    QApplication application(argc, argv);
    QsciScintillaBase widget;
    const long document = Send(widget, QsciScintillaBase::SCI_CREATEDOCUMENT, 0,
                               QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE);
    Send(widget, QsciScintillaBase::SCI_SETDOCPOINTER, 0, document);
    Send(widget, QsciScintillaBase::SCI_RELEASEDOCUMENT, 0, document);
    Send(widget, QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    Send(widget, QsciScintillaBase::SCI_SETMODEVENTMASK, 0);
    Send(widget, QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    widget.resize(476, 253);
    bench::PaintCounter paints(&widget);
    widget.show();
    widget.setFocus();
    while (paints.Count() == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const long rssBefore = bench::StatusKib("VmRSS");
    const bench::Stopwatch watch;
    {
        const Bytes text = Normalise(ReadFile(argv[2]));
        Send(widget, QsciScintillaBase::SCI_ALLOCATE, text.size + 1);
        Send(widget, QsciScintillaBase::SCI_ADDTEXT, text.size,
             reinterpret_cast<long>(text.data.get()));
    }
    paints.Repaint();
    bench::TypeKey(&widget, Qt::Key_Down, {});
    paints.Repaint();
    bench::Report("ms", watch.Milliseconds());
    bench::Report("rss_before_kib", static_cast<double>(rssBefore));
    bench::Report("rss_peak_kib", static_cast<double>(bench::StatusKib("VmHWM")));
    return 0;
}
