/*
 * Loads espeak-ng at run time with dlopen and finds each needed function by name, so nothing is
 * linked in ahead of time. Before the library starts up, it checks that the Dutch voice's data
 * files exist. laad() then sets up synchronous output in 200 ms pieces, the Dutch voice and the
 * speaking rate. spreek() cleans the text with spraakTekst() and synthesizes it. Each piece of
 * samples reaches the caller's Stuk through ontvang(), using the Opdracht handed to the library as
 * user data. Bibliotheek owns the handle and shuts the library down before closing it.
 */
#include "media/SpraakMotor.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>

#include <QDir>
#include <QFileInfo>

namespace media {
namespace {

// Opened by this name at run time, so a computer without the library only lacks speech.
constexpr const char* kBibliotheek = "libespeak-ng.so.1";
constexpr const char* kStem = "nl";
// Pieces of a fifth of a second: the first is heard soon, and stopping is quick.
constexpr int kStukMs = 200;

// What the voice needs from its data folder to speak Dutch.
const char* const kStemBestanden[] = {"phontab",     "phondata", "phonindex",
                                      "intonations", "nl_dict",  "lang/gmw/nl"};

// Where the text being spoken hands its samples; the library's callback carries no state of
// its own that survives every event, and only one thread speaks at a time.
struct Opdracht {
    const SpraakMotor::Stuk* stuk;
    bool gestopt = false;
};

// Returns 0 for the library to go on and 1 for it to stop. Without an event or user data it goes
// on without handing anything. Once `stuk` has returned false, `gestopt` stays set, so every later
// call stops at once and the Stuk is not called again.
int ontvang(short* samples, int aantal, espeak_EVENT* events) {
    auto* opdracht = events ? static_cast<Opdracht*>(events->user_data) : nullptr;
    if (!opdracht) return 0;
    if (opdracht->gestopt) return 1;
    if (samples && aantal > 0 && !(*opdracht->stuk)(samples, aantal)) opdracht->gestopt = true;
    return opdracht->gestopt ? 1 : 0;
}

}  // namespace

// The function pointers point into `handle`; `opgestart` is set only once initialize has
// succeeded.
struct SpraakMotor::Bibliotheek {
    void* handle = nullptr;
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_ng_Terminate) terminate = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_Info) info = nullptr;
    bool opgestart = false;

    // Terminates before dlclose, while the function still lies in the loaded library; an open that
    // was never started is closed without it.
    ~Bibliotheek() {
        if (opgestart) terminate();
        if (handle) dlclose(handle);
    }

    template <typename F>
    bool zoek(F& functie, const char* naam) {
        functie = reinterpret_cast<F>(dlsym(handle, naam));
        return functie != nullptr;
    }

    // On any failure the partly filled object is destroyed, so the handle is closed again and
    // nothing is returned.
    static std::unique_ptr<Bibliotheek> open() {
        auto bib = std::make_unique<Bibliotheek>();
        bib->handle = dlopen(kBibliotheek, RTLD_NOW | RTLD_LOCAL);
        if (!bib->handle) return nullptr;
        // The && chain stops at the first missing symbol, and one missing symbol is enough to
        // fail.
        const bool alles = bib->zoek(bib->initializePath, "espeak_ng_InitializePath") &&
                           bib->zoek(bib->initialize, "espeak_ng_Initialize") &&
                           bib->zoek(bib->initializeOutput, "espeak_ng_InitializeOutput") &&
                           bib->zoek(bib->setVoiceByName, "espeak_ng_SetVoiceByName") &&
                           bib->zoek(bib->setParameter, "espeak_ng_SetParameter") &&
                           bib->zoek(bib->synthesize, "espeak_ng_Synthesize") &&
                           bib->zoek(bib->terminate, "espeak_ng_Terminate") &&
                           bib->zoek(bib->sampleRate, "espeak_ng_GetSampleRate") &&
                           bib->zoek(bib->clearErrorContext, "espeak_ng_ClearErrorContext") &&
                           bib->zoek(bib->setSynthCallback, "espeak_SetSynthCallback") &&
                           bib->zoek(bib->info, "espeak_Info");
        if (!alles) return nullptr;
        return bib;
    }

    // The voice's data folder holds what Dutch needs. Checked before the library reads it:
    // the library itself reports a missing folder on the terminal.
    bool stemAanwezig() {
        // A null path gives the library's default data folder; info() then reports which folder
        // that is.
        initializePath(nullptr);
        const char* pad = nullptr;
        info(&pad);
        if (!pad) return false;
        const QDir map(QFile::decodeName(pad));
        for (const char* bestand : kStemBestanden)
            if (!QFileInfo(map.filePath(QString::fromLatin1(bestand))).isFile()) return false;
        return true;
    }
};

// Never calls initialize, so `opgestart` stays false and destroying `bib` only closes the library.
bool SpraakMotor::beschikbaar() {
    const std::unique_ptr<Bibliotheek> bib = Bibliotheek::open();
    return bib && bib->stemAanwezig();
}

std::unique_ptr<SpraakMotor> SpraakMotor::laad() {
    std::unique_ptr<Bibliotheek> bib = Bibliotheek::open();
    if (!bib || !bib->stemAanwezig()) return nullptr;
    espeak_ng_ERROR_CONTEXT fout = nullptr;
    const espeak_ng_STATUS status = bib->initialize(&fout);
    // The error context is freed whether or not initialize succeeded.
    bib->clearErrorContext(&fout);
    if (status != ENS_OK) return nullptr;
    // Set before the remaining steps, so a failure among them still terminates the library when
    // `bib` goes out of scope.
    bib->opgestart = true;
    // In synchronous mode, synthesize returns only after the callback has had every piece.
    if (bib->initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kStukMs, nullptr) != ENS_OK ||
        bib->setVoiceByName(kStem) != ENS_OK ||
        bib->setParameter(espeakRATE, kWoordenPerMinuut, 0) != ENS_OK)
        return nullptr;
    bib->setSynthCallback(ontvang);
    const int frequentie = bib->sampleRate();
    // A rate of zero or less cannot turn sample counts into time, so it counts as failure.
    if (frequentie <= 0) return nullptr;
    return std::unique_ptr<SpraakMotor>(new SpraakMotor(std::move(bib), frequentie));
}

SpraakMotor::SpraakMotor(std::unique_ptr<Bibliotheek> bibliotheek, int frequentie)
    : bib_(std::move(bibliotheek)), frequentie_(frequentie) {}

SpraakMotor::~SpraakMotor() = default;

bool SpraakMotor::spreek(const QString& tekst, const Stuk& stuk) {
    const QByteArray utf8 = spraakTekst(tekst).toUtf8();
    // For example, "***" becomes empty after spraakTekst(), so nothing is synthesized and false is
    // returned.
    if (utf8.trimmed().isEmpty()) return false;
    // Can live on the stack because the synchronous synthesize call has finished with it before
    // returning.
    Opdracht opdracht{&stuk};
    const espeak_ng_STATUS status =
        bib_->synthesize(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER,
                         0, espeakCHARS_UTF8, nullptr, &opdracht);
    return status == ENS_OK;
}

// For example, "Hallo, WERELD!" becomes "hallo, wereld!", and "a_b & c" becomes "a b c": each
// unsayable character becomes a space, then simplified() trims the text and collapses runs of
// spaces.
QString spraakTekst(const QString& tekst) {
    static const QString kTekens = QStringLiteral(".,;:!?'-");
    QString uit;
    uit.reserve(tekst.size());
    for (const QChar c : tekst.toLower()) {
        const bool zegbaar = c.isLetterOrNumber() || kTekens.contains(c);
        uit += zegbaar ? c : QLatin1Char(' ');
    }
    return uit.simplified();
}

}  // namespace media
