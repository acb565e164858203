// The list editor with 10,000 pasted words: how long the window is blocked by the paste, how
// long until every line is checked (in slices, the window answering between them), the longest
// slice, and the time a key takes in a box of 10,000 checked words.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "bench/OffscreenBenchmarkMain.h"
#include "editor/WoordenVak.h"
#include "editor/Woordenboek.h"
#include "editor/frmWoorden.h"
#include "ui/QtDialogs.h"

namespace {

// Ten thousand different seven-letter words, none in the dictionary: every line is marked.
QString tienDuizendWoorden() {
    QStringList woorden;
    for (int i = 0; i < 10000; ++i) {
        QString woord;
        for (int n = i, k = 0; k < 7; ++k, n /= 26) woord += QChar(u'a' + n % 26);
        woorden << woord;
    }
    return woorden.join(u'\n');
}

const lists::KnownWord& woordenboek() {
    static const lists::KnownWord bekend = editor::laadWoordenboek(editor::standaardWoordenboek());
    return bekend;
}

void toets(QWidget* doel, int key, Qt::KeyboardModifiers mods, const QString& tekst) {
    QKeyEvent neer(QEvent::KeyPress, key, mods, tekst);
    QApplication::sendEvent(doel, &neer);
    QKeyEvent op(QEvent::KeyRelease, key, mods, tekst);
    QApplication::sendEvent(doel, &op);
}

struct Venster {
    QTemporaryDir eigen;
    ui::QtDialogs dialogs;
    editor::frmWoorden scherm{dialogs, eigen.path(), eigen.path(), woordenboek()};
    Venster() {
        scherm.show();
        scherm.txtWoorden->setFocus();
    }
    void plak() {
        toets(scherm.txtWoorden, Qt::Key_V, Qt::ControlModifier, {});
        scherm.repaint();
    }
};

void BM_PasteTenThousandWords(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(tienDuizendWoorden());
    double langsteStap = 0;
    double totGecontroleerd = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto venster = std::make_unique<Venster>();
        state.ResumeTiming();
        QElapsedTimer klok;
        klok.start();
        venster->plak();  // timed: until the window answers again
        state.PauseTiming();
        while (venster->scherm.bezigMetControleren()) {
            QElapsedTimer stap;
            stap.start();
            QCoreApplication::processEvents();
            venster->scherm.repaint();
            langsteStap = std::max(langsteStap, stap.nsecsElapsed() / 1e6);
        }
        totGecontroleerd += klok.nsecsElapsed() / 1e6;
        venster.reset();
        state.ResumeTiming();
    }
    state.counters["longest_slice_ms"] = langsteStap;
    state.counters["all_checked_ms"] = totGecontroleerd / double(state.iterations());
}
BENCHMARK(BM_PasteTenThousandWords)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_KeyInTenThousandWords(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(tienDuizendWoorden());
    Venster venster;
    venster.plak();
    while (venster.scherm.bezigMetControleren()) QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        // A letter typed at the end of the list, then taken back.
        const bool weg = n++ % 2;
        toets(venster.scherm.txtWoorden, weg ? Qt::Key_Backspace : Qt::Key_E, Qt::NoModifier,
              weg ? QString() : QStringLiteral("e"));
        venster.scherm.repaint();
    }
}
BENCHMARK(BM_KeyInTenThousandWords)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

}  // namespace

RAADWOORD_OFFSCREEN_BENCHMARK_MAIN()
