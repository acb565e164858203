#include "editor/Woordenboek.h"

#include <memory>

#include "SpellingDictionary.h"

namespace editor {

QString standaardWoordenboek() {
    return QString::fromLatin1(wordcheck::kDefaultDictionaryPath);
}

games::KnownWord laadWoordenboek(const QString& pad) {
    QString fout;
    auto woordenboek = wordcheck::SpellingDictionary::load(pad, &fout);
    if (!woordenboek) return {};
    auto gedeeld = std::make_shared<const wordcheck::SpellingDictionary>(std::move(*woordenboek));
    return [gedeeld](const QString& woord) { return gedeeld->contains(woord); };
}

}  // namespace editor
