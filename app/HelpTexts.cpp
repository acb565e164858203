/*
 * Holds the help text for each of the seven games as a fixed table and hands out one entry by game
 * number. Each entry holds the ordered sentences the help screen shows from top to bottom and a
 * flag for whether it closes with the "Veel plezier !" line. It also holds the distance in twips
 * from the top to the close button. The table is built on the first call and lives until the
 * program ends, so callers may keep the returned reference.
 */
#include "app/HelpTexts.h"

#include <array>

namespace app {
namespace {

// Turns the sentences of one help screen into a QStringList, one element per sentence in the order
// given. Each C string is decoded as UTF-8 because some sentences hold characters outside ASCII,
// such as the ellipsis in "uit … letters". An empty initializer list gives an empty list.
QStringList zinnen(std::initializer_list<const char*> utf8) {
    QStringList list;
    for (const char* zin : utf8) list << QString::fromUtf8(zin);
    return list;
}

}  // namespace

// Maps a 1-based game number to its entry: helpText(3) reads index 2, the third block below.
// Numbers outside 1 to 7 are not clamped; see the return.
const HelpText& helpText(int n) {
    // A function-local static is initialised once, on the first call, and entries are in game
    // order, game 1 first. Within an entry, adjacent string literals with only whitespace between
    // them join into one sentence, so each comma-separated group is one list element. The leading
    // number of each sentence is part of its text and not generated, so inserting a sentence means
    // renumbering by hand. Only the last entry has the closing flag false. The close button sits
    // at 7320 twips for most entries, about 5.08 inches at 1440 twips to the inch, and at 7440 for
    // the second and fifth.
    static const std::array<HelpText, 7> kTexts = {{
        {zinnen({
             "1. In het Menu klik je op 'Starten'.",
             "2. Je moet een woord zoeken dat uit … letters bestaat. Het aantal letters van dit "
             "woord wordt aangeduid door het aantal vraagtekens. Het woord wordt willekeurig "
             "gekozen uit een lijst van woorden van 7 letters.",
             "3. Je klikt op de letters. De gebruikte letters verdwijnen. Als deze letters in het "
             "woord zitten, worden de vraagtekens vervangen door deze letters. Je kan de letters "
             "ook typen op je toetsenbord.",
             "4. De juiste en verkeerde letters - die je reeds aanklikte - worden getoond.",
             "4. De juiste en verkeerde letters - die je reeds aanklikte - worden apart getoond.",
             "6. In het klokje wordt de tijd dat je reeds bezig bent weergegeven. Per 2 uur "
             "verschijnt er een waarschuwing (om spelverslaving te vermijden).",
         }),
         true, 7320},
        {zinnen({
             "1. In het Menu klik je op 'Nieuw woord' en kiest dan een \"moeilijkheidsgraad\". Je "
             "kan kiezen tussen : Gemakkelijk = 12 kansen --- Iets moeilijker = 6 kansen --- Cool "
             "en super = 12 kansen + met iets moeilijker woorden --- Voor experts = 6 kansen + "
             "iets moeilijker woorden. Het woord wordt willekeurig gekozen en het aantal letters "
             "ervan ligt tussen 5 en 12.",
             "2. Je moet een woord zoeken dat uit … letters bestaat. Het aantal letters van dit "
             "woord wordt aangeduid door het aantal vraagtekens. Als tip krijg je de categorie "
             "waartoe dit woord behoort : bijv. tandarts = categorie 'mensen en beroepen'.",
             "3. Je klikt op de letters. De gebruikte letters verdwijnen. Als deze letters in het "
             "woord zitten, worden de vraagtekens vervangen door deze letters. Je kan de letters "
             "ook typen op je toetsenbord.",
             "4. De reeds gebruikte letters, het aantal beurten en het aantal foutieve letters "
             "worden apart getoond.",
             "5. Met 'Opnieuw beginnen' in het Menu krijg je een nieuw woord.",
         }),
         true, 7440},
        {zinnen({
             "1. In het Menu klik je op 'Starten'.",
             "2. Je moet een woord zoeken dat uit … letters bestaat. Het aantal letters van dit "
             "woord wordt aangeduid door het aantal streepjes. Het woord wordt willekeurig gekozen "
             "uit een lijst. Het aantal letters van het woord ligt tussen 6 en 12.",
             "3. Je klikt op de letters van de afbeelding of gebruikt de toetsen van je 'echte' "
             "toetsenbord . De gebruikte letters verdwijnen. Als deze letters in het woord zitten, "
             "worden de streepjes vervangen door deze letters.",
             "4. Het aantal overblijvende beurten (kansen) en het gezochte woord (indien gevonden "
             "of bij 0 kansen over) worden apart getoond.",
             "5. Door op de N van je 'echte' toetsenbord of door 'Opnieuw beginnen' in het Menu "
             "aan te klikken krijg je een nieuw woord.",
         }),
         true, 7320},
        {zinnen({
             "1. In het Menu klik je op 'Starten'.",
             "2. Je moet een woord zoeken dat uit … letters bestaat. Het aantal letters van dit "
             "woord wordt aangeduid door het aantal streepjes. Het woord wordt willekeurig gekozen "
             "uit een lijst van woorden van 7 letters.",
             "3. Je klikt op de letters van de afbeelding of gebruikt de toetsen van je 'echte' "
             "toetsenbord . De gebruikte letters verdwijnen. Als deze letters in het woord zitten, "
             "worden de streepjes vervangen door deze letters.",
             "4. Klik of toets niet te snel ! De pc heeft tijd nodig om telkens jouw gekozen "
             "letter te controleren !",
             "5. Het aantal woorden (juiste en foutieve) die je reeds geprobeerd hebt te vinden, "
             "wordt getoond.",
             "6. Door 'Opnieuw beginnen' in het Menu aan te klikken krijg je een nieuw woord. ",
         }),
         true, 7320},
        {zinnen({
             "1. In het Menu klik je op 'Nieuw woord' en kiest dan een \"moeilijkheidsgraad\". Je "
             "kan kiezen tussen : Gemakkelijk = ten hoogste 30 letters --- Moeilijker = meer dan "
             "30 letters.",
             "2. Je moet een spreekwoord of gezegde zoeken dat uit … letters bestaat. Het aantal "
             "letters van dit spreekwoord wordt aangeduid door puntjes. Het spreekwoord wordt "
             "willekeurig gekozen uit een lijst.",
             "3. Je klikt op de letters. De gebruikte letters verdwijnen. Als deze letters in het "
             "spreekwoord zitten, worden de puntjes vervangen door deze letters. Je kan de letters "
             "ook typen op je toetsenbord.",
             "4. Voor elke juiste letter krijg je een punt bij (+1), bij een fout gekozen letter "
             "gaat er een punt af (-1).",
             "5. Het aantal overblijvende beurten (kansen) en het gezochte woord (indien gevonden "
             "of bij 0 kansen over) worden apart getoond.",
             "6. Met 'Nieuw woord' in het Menu krijg je een nieuw woord. De behaalde punten "
             "blijven behouden.",
         }),
         true, 7440},
        {zinnen({
             "1. In het Menu klik je op 'Nieuw woord' en kiest dan het aantal letters (van 6 tot "
             "12) van het woord dat je wil zoeken.",
             "2. Het aantal letters van dit woord wordt aangeduid door het aantal streepjes. Het "
             "woord wordt willekeurig gekozen uit een lijst.",
             "3. Je klikt op de letters. De gebruikte letters verdwijnen. Als deze letters in het "
             "woord zitten, worden de streepjes vervangen door deze letters. Je kan de letters "
             "ook typen op je toetsenbord.",
             "4. Voor elk juist woord krijg je punten. Hoe het behalen van die punten in elkaar "
             "zit, vind je in het Menu bij 'Puntenverdeling'.",
             "5. Het aantal overblijvende beurten (kansen), je huidige score (in punten en "
             "woorden) en het gezochte woord (indien gevonden of bij 0 kansen over) worden apart "
             "getoond.",
             "6. Met 'Nieuw woord' in het Menu krijg je een nieuw woord.",
         }),
         true, 7320},
        {zinnen({
             "1. In het Menu klik je op 'Nieuw woord' en kiest dan het aantal letters (van 7 tot "
             "12) van de woorden die je wil zoeken. Het woord wordt willekeurig gekozen uit een "
             "lijst.",
             "2. Je moet een woord zoeken dat uit … letters bestaat. Het aantal letters van dit "
             "woord wordt aangeduid door het aantal streepjes. ",
             "3. Je begint met op 'Starten' te klikken. Je klikt vervolgens op de letters van de "
             "afbeelding of je gebruikt de toetsen van je 'echte' toetsenbord . De gebruikte "
             "letters verdwijnen. Als deze letters in het woord zitten, worden de streepjes "
             "vervangen door deze letters.",
             "4. Je krijgt 1 minuut tijd om het juiste woord te vinden. Klik of toets echter niet "
             "te snel.",
             "5. Voor elk juist woord krijg je punten. Hoe het behalen van die punten in elkaar "
             "zit, vind je in het Menu bij 'Puntenverdeling'.",
             "6. Het aantal overblijvende beurten (kansen), je huidige score (in punten en "
             "woorden) en het gezochte woord (indien gevonden of bij 0 kansen over) worden apart "
             "getoond.",
             "7. Met 'Opnieuw beginnen' in het Menu kan je een hoge score bewaren en begin je "
             "opnieuw.",
         }),
         false, 7320},
    }};
    // The size_t cast makes a too-low number fail the bounds check as well. helpText(0) gives -1,
    // which wraps to the largest size_t, and helpText(8) gives 7, one past the end. In both cases
    // std::array::at throws std::out_of_range instead of reading outside the table.
    return kTexts.at(static_cast<size_t>(n - 1));
}

}  // namespace app
