/*
 * Checks list lines incrementally. zetLijst and zetWoordenboek set the rules and dictionary and
 * drop cached findings; zetRegels normalises each line, marks repeats and queues lines whose entry
 * has no cached result; stap works that queue within a time limit, visible lines first. Findings
 * are cached per entry, split by whether the entry repeats an earlier line, so unchanged entries
 * are not checked again. zetLijst must come before zetRegels, which dereferences the rules.
 */
#include "editor/Regels.h"

#include <QSet>
#include <QStringDecoder>

#include "media/Cp1252.h"

namespace editor {

void RegelControle::zetWoordenboek(lists::KnownWord bekend) {
    bekend_ = std::move(bekend);
    gevonden_[0].clear();
    gevonden_[1].clear();
    open_.clear();
}

void RegelControle::zetLijst(const lists::ListRules* rules) {
    rules_ = rules;
    gevonden_[0].clear();
    gevonden_[1].clear();
    uitslagen_.clear();
    dubbel_.clear();
    open_.clear();
}

void RegelControle::zetRegels(const QStringList& regels) {
    // A long session of pasting and deleting must not hoard every entry ever typed.
    if (gevonden_[0].size() + gevonden_[1].size() > 4 * regels.size() + 1000) {
        gevonden_[0].clear();
        gevonden_[1].clear();
    }
    uitslagen_.resize(regels.size());
    dubbel_.resize(regels.size());
    open_.clear();
    QSet<QString> eerder;
    eerder.reserve(regels.size());
    for (int i = 0; i < regels.size(); ++i) {
        RegelUitslag& u = uitslagen_[i];
        u.woord = lists::normalisedEntry(regels[i], *rules_);
        u.problemen.clear();
        if (u.woord.isEmpty()) continue;
        const QString klein = u.woord.toLower();
        // A repeat is found without regard to case: "Appel" after "appel" is dubbel, while the
        // first occurrence is not.
        dubbel_[i] = eerder.contains(klein);
        eerder.insert(klein);
        // The bool picks the cache, so a first use and a repeat of the same entry keep separate
        // findings.
        if (gevonden_[dubbel_[i]].contains(u.woord))
            vulIn(i);
        else
            open_ << i;
    }
}

void RegelControle::vulIn(int regel) {
    RegelUitslag& u = uitslagen_[regel];
    auto& gevonden = gevonden_[dubbel_[regel]];
    auto it = gevonden.constFind(u.woord);
    if (it == gevonden.constEnd()) {
        // Only whether the entry came before matters to the check, not which entries did.
        const QSet<QString> eerder =
            dubbel_[regel] ? QSet<QString>{u.woord.toLower()} : QSet<QString>{};
        // insert returns an iterator to the new findings, which the next line copies into the
        // result.
        it = gevonden.insert(u.woord, lists::checkEntry(u.woord, *rules_, eerder, bekend_));
    }
    u.problemen = *it;
}

bool RegelControle::stap(const QElapsedTimer& klok, qint64 totMs, int eerst, int aantal) {
    // The lines in view first, so what the teacher sees is checked soonest.
    if (aantal > 0) {
        // Lines in view are checked at once; the others keep their place in the queue.
        QList<int> rest;
        for (const int regel : std::as_const(open_)) {
            if (regel >= eerst && regel < eerst + aantal)
                vulIn(regel);
            else
                rest << regel;
        }
        open_ = rest;
    }
    qsizetype gedaan = 0;
    while (gedaan < open_.size()) {
        vulIn(open_[gedaan++]);
        // The clock is read only every 64 lines, so a slice can run up to 63 checks past totMs.
        if (gedaan % 64 == 0 && klok.elapsed() >= totMs) break;
    }
    // Checked lines leave the queue in one removal, after the loop.
    open_.remove(0, gedaan);
    return open_.isEmpty();
}

QStringList goedeWoorden(const QList<RegelUitslag>& uitslagen) {
    QStringList woorden;
    for (const RegelUitslag& u : uitslagen) {
        if (u.goed()) woorden << u.woord;
    }
    return woorden;
}

QString samenvatting(const RegelUitslag& uitslag) {
    QStringList fouten;
    QStringList waarschuwingen;
    for (const lists::WordProblem& p : uitslag.problemen)
        (p.severity == lists::Severity::Error ? fouten : waarschuwingen) << p.reason;
    return (fouten + waarschuwingen).join(QStringLiteral("; "));
}

QStringList tekstRegels(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString tekst = utf8(bytes);
    // One invalid UTF-8 sequence anywhere sends the whole file through Windows-1252.
    if (utf8.hasError()) tekst = media::fromCp1252(bytes);
    if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Lone CRs left after the CRLF pass also split lines.
    tekst.replace(u'\r', u'\n');
    QStringList regels = tekst.split(u'\n');
    // A final newline would leave an empty last line; dropping it makes "a\nb\n" two lines, not
    // three.
    if (!regels.isEmpty() && regels.last().isEmpty()) regels.removeLast();
    return regels;
}

}  // namespace editor
