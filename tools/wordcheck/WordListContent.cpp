#include "WordListContent.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace wordcheck {

namespace {

bool isVowel(QChar c) {
    return QStringLiteral("aeiou").contains(c);
}

bool isSingleWord(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isLetter() || c == QLatin1Char('\''); });
}

// A stem left by a plural or diminutive ending, with the spelling changes Dutch makes there:
// a doubled consonant (katten), an open syllable (bomen), v and z for f and s (duiven, huizen).
void addStemForms(const QString& stem, QStringList* out) {
    if (stem.size() < 2) return;
    *out << stem;
    const QChar last = stem.back();
    const QChar before = stem.at(stem.size() - 2);
    if (last == before && !isVowel(last)) *out << stem.chopped(1);
    QStringList withFinal{stem};
    if (last == QLatin1Char('v')) withFinal << stem.chopped(1) + QLatin1Char('f');
    if (last == QLatin1Char('z')) withFinal << stem.chopped(1) + QLatin1Char('s');
    *out << withFinal.mid(1);
    // bom -> boom, sterr -> no; only a single vowel before a single final consonant
    for (const QString& s : withFinal) {
        if (s.size() < 3) continue;
        const QChar v = s.at(s.size() - 2);
        if (isVowel(v) && !isVowel(s.back()) && !isVowel(s.at(s.size() - 3)) &&
            v != QLatin1Char('i'))
            *out << s.chopped(1) + v + s.back();
    }
}

// Nouns take a plural in -s after an unstressed ending or a vowel (kikkers, tafels, cadeaus);
// other words in -s are words of their own (heks beside hek).
bool takesPluralS(const QString& stem) {
    if (stem.isEmpty()) return false;
    if (isVowel(stem.back())) return true;
    for (const char* ending : {"el", "er", "em", "en", "je", "on"}) {
        if (stem.endsWith(QLatin1String(ending))) return true;
    }
    return false;
}

// Every stem a diminutive ending may leave: kastje is kast + je, not kas + tje.
QStringList diminutiveStems(const QString& word) {
    QStringList stems;
    for (const char* ending :
         {"etjes", "etje", "tjes", "pjes", "kjes", "tje", "pje", "kje", "jes", "je"}) {
        const QLatin1String e(ending);
        if (word.size() > e.size() + 1 && word.endsWith(e))
            addStemForms(word.chopped(e.size()), &stems);
    }
    return stems;
}

bool endsWithAny(const QString& word, std::initializer_list<const char*> endings, QString* stem) {
    for (const char* ending : endings) {
        const QLatin1String e(ending);
        if (word.size() > e.size() + 1 && word.endsWith(e)) {
            *stem = word.chopped(e.size());
            return true;
        }
    }
    return false;
}

// Words that look like a diminutive or a plural but name something of their own.
bool isOwnNoun(const QString& word) {
    static const QSet<QString> ownNouns{QStringLiteral("viooltje"), QStringLiteral("meisje"),
                                        QStringLiteral("fluitje")};
    return ownNouns.contains(word);
}

// A verb shows itself by its present participle (wachtend) or a form in -t (fietst, dineert).
bool isInfinitive(const QString& word, const lists::SpellingDictionary& dictionary) {
    if (!word.endsWith(QLatin1String("en")) || word.size() < 5) return false;
    if (dictionary.containsInLowerCase(word + QLatin1Char('d'))) return true;
    QStringList stems;
    addStemForms(word.chopped(2), &stems);
    return std::any_of(stems.begin(), stems.end(), [&](const QString& stem) {
        return dictionary.containsInLowerCase(stem + QLatin1Char('t'));
    });
}

}  // namespace

QStringList baseCandidates(const QString& word) {
    QStringList out;
    QString stem;
    out << diminutiveStems(word);
    if (endsWithAny(word, {"'s"}, &stem)) out << stem;
    if (endsWithAny(word, {"s"}, &stem) && takesPluralS(stem)) out << stem;
    if (endsWithAny(word, {"en"}, &stem)) {
        addStemForms(stem, &out);
        out << word.chopped(1);  // an -n after -e: libellen, giraffen
    }
    out.removeAll(word);
    out.removeDuplicates();
    return out;
}

QString fillerKind(const QString& word, const lists::SpellingDictionary& dictionary) {
    if (word.size() < 4 || !isSingleWord(word)) return {};
    const QString w = word.toLower();
    if (isOwnNoun(w)) return {};
    // A stem counts when the dictionary has it as a common word, not only as a name.
    const auto known = [&](const QString& stem) {
        return stem.size() >= 3 && dictionary.containsInLowerCase(stem);
    };
    QString stem;
    const QStringList diminutive = diminutiveStems(w);
    if (std::any_of(diminutive.begin(), diminutive.end(), known))
        return QStringLiteral("diminutive");
    if (endsWithAny(w, {"ste"}, &stem) && known(stem)) return QStringLiteral("superlative");
    if ((endsWithAny(w, {"'s"}, &stem) || (endsWithAny(w, {"s"}, &stem) && takesPluralS(stem))) &&
        known(stem))
        return QStringLiteral("plural");
    if (endsWithAny(w, {"en"}, &stem) && !isInfinitive(w, dictionary)) {
        QStringList forms{w.chopped(1)};
        addStemForms(stem, &forms);
        if (std::any_of(forms.begin(), forms.end(), known)) return QStringLiteral("plural");
    }
    return {};
}

void checkFillerShare(const QList<ListEntry>& entries, int maxPercent,
                      const lists::SpellingDictionary& dictionary, Failures* failures) {
    if (maxPercent >= 100 || entries.isEmpty()) return;
    QStringList fillers;
    for (const ListEntry& e : entries) {
        const QString kind = fillerKind(e.text, dictionary);
        if (!kind.isEmpty()) fillers << e.text + QStringLiteral(" (") + kind + QLatin1Char(')');
    }
    if (fillers.size() * 100 <= qsizetype(maxPercent) * entries.size()) return;
    failures->append({0, QStringLiteral("%1 of %2 entries are plurals, diminutives or "
                                        "superlatives, more than %3 %: %4")
                             .arg(fillers.size())
                             .arg(entries.size())
                             .arg(maxPercent)
                             .arg(fillers.join(QStringLiteral(", ")))});
}

// A verb in -en beside its noun (fietsen, fiets) is another word, not the noun in two forms;
// so are the few diminutives that name something else.
bool isOtherWord(const QString& word, const lists::SpellingDictionary& dictionary) {
    return isOwnNoun(word) || isInfinitive(word, dictionary);
}

void checkOneForm(const QList<ListEntry>& entries, const QStringList& gameWords,
                  const lists::SpellingDictionary& dictionary, Failures* failures) {
    QHash<QString, int> inList;
    for (const ListEntry& e : entries) inList.insert(e.text.toLower(), e.line);
    QSet<QString> inGame;
    for (const QString& w : gameWords) inGame.insert(w.toLower());
    for (const ListEntry& e : entries) {
        const QString word = e.text.toLower();
        if (!isSingleWord(word) || isOtherWord(word, dictionary)) continue;
        for (const QString& base : baseCandidates(word)) {
            if (const auto it = inList.constFind(base); it != inList.cend()) {
                failures->append({e.line, QStringLiteral("'%1' is another form of '%2' (line %3)")
                                              .arg(e.text, base)
                                              .arg(it.value())});
                break;
            }
            if (inGame.contains(base)) {
                failures->append(
                    {e.line, QStringLiteral("'%1' is another form of '%2' in another list of the "
                                            "game")
                                 .arg(e.text, base)});
                break;
            }
        }
    }
    // The other way round: a base form here whose plural or diminutive stands in another list.
    QHash<QString, QString> baseOfGameWord;
    for (const QString& w : inGame) {
        if (isOtherWord(w, dictionary)) continue;
        for (const QString& base : baseCandidates(w)) baseOfGameWord.insert(base, w);
    }
    for (const ListEntry& e : entries) {
        const auto it = baseOfGameWord.constFind(e.text.toLower());
        if (it == baseOfGameWord.cend() || inList.contains(it.value())) continue;
        failures->append({e.line, QStringLiteral("'%1' stands as '%2' in another list of the game")
                                      .arg(e.text, it.value())});
    }
}

namespace {

// The word as it sounds, for the spellings Dutch allows side by side: c or k (racket, raket;
// cacao, kakao), ph or f, qu or kw, x or ks, th or t.
QString spellingKey(const QString& word) {
    QString key = word.toLower();
    key.replace(QLatin1String("ck"), QLatin1String("k"));
    key.replace(QLatin1String("ph"), QLatin1String("f"));
    key.replace(QLatin1String("qu"), QLatin1String("kw"));
    key.replace(QLatin1String("th"), QLatin1String("t"));
    key.replace(QLatin1Char('x'), QLatin1String("ks"));
    for (qsizetype i = 0; i < key.size(); ++i) {
        const bool ch = i + 1 < key.size() && key.at(i + 1) == QLatin1Char('h');
        if (key.at(i) == QLatin1Char('c') && !ch) key[i] = QLatin1Char('k');
    }
    return key;
}

}  // namespace

void checkOneSpelling(const QList<ListEntry>& entries, const QStringList& otherWords,
                      Failures* failures) {
    QHash<QString, QString> byKey;  // key: the first spelling seen
    for (const QString& w : otherWords) byKey.insert(spellingKey(w), w.toLower());
    for (const ListEntry& e : entries) {
        const QString word = e.text.toLower();
        const auto it = byKey.constFind(spellingKey(word));
        if (it == byKey.cend()) {
            byKey.insert(spellingKey(word), word);
        } else if (it.value() != word) {
            failures->append({e.line, QStringLiteral("'%1' is spelled '%2' elsewhere: one word, "
                                                     "one spelling")
                                          .arg(e.text, it.value())});
        }
    }
}

void checkSameStart(const QList<ListEntry>& entries, int maxSame, Failures* failures) {
    QHash<QString, QStringList> byStart;
    QStringList order;
    for (const ListEntry& e : entries) {
        const QString start = e.text.toLower().left(4);
        if (start.size() < 4) continue;
        if (!byStart.contains(start)) order << start;
        byStart[start] << e.text;
    }
    for (const QString& start : order) {
        const QStringList& words = byStart.value(start);
        if (words.size() <= maxSame) continue;
        failures->append({0, QStringLiteral("%1 entries begin with '%2', more than %3: %4")
                                 .arg(words.size())
                                 .arg(start)
                                 .arg(maxSame)
                                 .arg(words.join(QStringLiteral(", ")))});
    }
}

void checkAlphabeticalRun(const QList<ListEntry>& entries, int maxRun, Failures* failures) {
    if (entries.size() <= maxRun) return;
    const auto key = [](const ListEntry& e) { return e.text.toLower(); };
    int runStart = 0;
    int longest = 1, longestStart = 0;
    bool sorted = true;
    for (int i = 1; i < entries.size(); ++i) {
        if (key(entries[i - 1]) > key(entries[i])) {
            sorted = false;
            runStart = i;
        }
        if (i - runStart + 1 > longest) {
            longest = i - runStart + 1;
            longestStart = runStart;
        }
    }
    if (sorted || longest <= maxRun) return;
    failures->append({entries[longestStart].line,
                      QStringLiteral("%1 entries in alphabetical order from here, in a list in no "
                                     "order: padding (at most %2)")
                          .arg(longest)
                          .arg(maxRun)});
}

}  // namespace wordcheck
