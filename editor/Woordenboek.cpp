/*
 * Finds and loads the spelling dictionary, turning it into a lookup function for words.
 */
#include "editor/Woordenboek.h"

#include <memory>

#include "lists/SpellingDictionary.h"

namespace editor {

QString standaardWoordenboek() {
    return QString::fromLatin1(lists::kDefaultDictionaryPath);
}

lists::KnownWord laadWoordenboek(const QString& pad) {
    QString fout;
    auto woordenboek = lists::SpellingDictionary::load(pad, &fout);
    if (!woordenboek) return {};
    // Held in a shared_ptr, so every copy of the returned function shares the one dictionary.
    auto gedeeld = std::make_shared<const lists::SpellingDictionary>(std::move(*woordenboek));
    return [gedeeld](const QString& woord) { return gedeeld->contains(woord); };
}

}  // namespace editor
