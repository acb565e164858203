/*
 * Supplies the usage agreement as one fixed text. The agreement screen puts it unchanged into its
 * multi-line text box under the heading. When the read-aloud button is pressed, it hands heading
 * and text together to the speech service, so any edit here shows up in both places.
 */
#include "app/Gebruiksovereenkomst.h"

namespace app {

// Builds a fresh QString on every call rather than keeping one; the agreement screen calls it once
// while it is being constructed. fromUtf8 decodes the literal's bytes as UTF-8, so characters
// outside ASCII typed here arrive intact as long as the source stays UTF-8.
QString gebruiksovereenkomst() {
    // A raw string literal keeps the line breaks exactly as typed: each section is one long line
    // and blank lines separate paragraphs, leaving the wrapping to the text box. Its delimiter is
    // empty, so the text must never contain a closing parenthesis directly followed by a double
    // quote, or the literal ends there. There is no newline before the title or after the last
    // line. The text points to the button below it and to the e-mail address and website at the
    // top, which the agreement screen places as its close button and contact labels; moving those
    // makes the wording wrong.
    return QString::fromUtf8(R"(GEBRUIKSOVEREENKOMST VOOR RAADWOORD

Lees deze overeenkomst rustig door voor je Raadwoord gebruikt. Ben je nog jong, lees ze dan samen met je ouders of met je juf of meester. Door het programma te gebruiken ga je akkoord met wat hieronder staat.

1. Waarvoor dient Raadwoord ?
Raadwoord is een educatief programma voor kinderen van ongeveer 6 tot 12 jaar. Met zeven spelletjes rond het bekende galgje oefen je op een speelse manier het lezen en het spellen van Nederlandse woorden, spreekwoorden en gezegden. Het programma wil leren en plezier samen laten gaan.

2. Gratis gebruik thuis en op school
Je mag Raadwoord gratis gebruiken, thuis en op school. Ouders mogen het programma op de computer van het gezin zetten en het door hun kinderen laten gebruiken. Leerkrachten mogen het gebruiken in de klas, in het computerlokaal, in de bibliotheek van de school en bij bijlessen of huiswerkbegeleiding. Er hoeft daarvoor niets betaald te worden en er is geen registratie nodig.

3. Wat niet mag
Raadwoord blijft het werk van VELMO. Het auteursrecht op het programma, de woordenlijsten, de tekeningen, de geluiden en de muziek die erbij horen, blijft bij de makers. Je mag het programma niet verkopen, niet verhuren en niet als onderdeel van een ander product verspreiden. Je mag de bestanden van het programma niet veranderen en daarna doorgeven alsof het nog het oorspronkelijke programma is. Wie het programma aan anderen doorgeeft, doet dat gratis en met alle bestanden samen, zoals ze bij het programma horen.

4. Geen waarborg
Raadwoord wordt aangeboden zoals het is. De makers hebben hun best gedaan om een goed werkend en foutloos programma te maken, maar kunnen niet beloven dat er nergens een fout in zit. De makers zijn niet aansprakelijk voor schade die zou ontstaan door het gebruik van het programma, ook niet voor verloren gegane gegevens of voor tijd die verloren ging. Vind je toch een fout of een woord dat verkeerd geschreven is, laat het ons dan gerust weten: zo kunnen we het programma beter maken.

5. Jouw gegevens blijven bij jou
Raadwoord verzamelt geen gegevens en stuurt niets door, ook niet via het internet. Het programma heeft geen internetverbinding nodig en gebruikt er ook geen. De namen die je intikt bij Raadwoord 6 en Raadwoord 7 en de behaalde scores worden alleen bewaard in kleine scorebestanden op de computer waarop je speelt. Die bestanden blijven op die computer. Wil je de scores wissen, dan kan je deze bestanden gewoon verwijderen; het programma maakt ze bij het volgende spel opnieuw aan. Tik als naam liefst alleen je voornaam of een bijnaam in, zeker op een computer die door veel kinderen gebruikt wordt.

6. Begeleiding door ouders en leerkrachten
Kinderen leren het meest wanneer een volwassene af en toe meekijkt. Praat samen over de woorden die gezocht werden: wat betekent dat woord, hoe schrijf je het, ken je nog een woord dat erop lijkt ? Bij de spreekwoorden en gezegden kan je samen uitzoeken wat ze eigenlijk betekenen. Leerkrachten kunnen de spelletjes gebruiken als beloning na het werk, als oefening in kleine groepjes of als wedstrijdje met de scorelijsten van Raadwoord 6 en Raadwoord 7.

7. Niet te lang achter het scherm
Spelen is fijn, maar te lang achter een scherm zitten is niet goed voor je ogen en je rug. Neem daarom geregeld een pauze: sta even recht, kijk eens uit het raam en beweeg een beetje. Voor jonge kinderen raden we aan om niet langer dan een half uur na elkaar te spelen. Zorg voor een goede zithouding, voldoende licht in de kamer en een scherm dat niet te dicht bij je ogen staat. Raadwoord 1 toont zelf een waarschuwing wanneer er al erg lang gespeeld wordt.

8. Geluid en muziek
Tijdens het spelen hoor je geluidjes en achtergrondmuziek. In het menu kan je de muziek aan- en uitzetten en een ander deuntje kiezen. Zet het geluid van de computer op een zacht niveau, zeker wanneer je een koptelefoon gebruikt, en denk aan de anderen in de klas of in huis.

9. Vragen en opmerkingen
Heb je een vraag, een opmerking of een idee voor een nieuw spel ? Schrijf ons dan een berichtje via het e-mailadres of de website die bovenaan dit scherm staan. We lezen alle berichten, maar kunnen niet beloven dat we iedereen persoonlijk antwoorden.

10. Slotbepaling
Deze overeenkomst geldt voor elke versie van Raadwoord die door VELMO verspreid wordt. Wie niet akkoord gaat met deze voorwaarden, gebruikt het programma niet en verwijdert het van de computer. Klik je op de knop hieronder, dan verklaar je dat je deze overeenkomst gelezen hebt en dat je ermee akkoord gaat.

Veel plezier met Raadwoord !)");
}

}  // namespace app
