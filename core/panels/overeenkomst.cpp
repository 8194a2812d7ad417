// The usage agreement shown on the information screen: our own text, kept here as UTF-8.
#include "core/panels/overeenkomst.h"

#include <QCoreApplication>

namespace {
// One entry per line, each translated on its own; an empty entry separates two paragraphs.
const char *const kLines[] = {
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Deze regelt het downloaden van gegevens vanuit deze websites en het gebruik van de erop vermelde "
        "E-mailadressen."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Wie software of andere bestanden van de websites van KORAND ophaalt of een van de vermelde adressen "
        "gebruikt, valt eronder."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Lees ze daarom goed door voordat u iets downloadt, installeert of een bericht verstuurt."),
    "",
    QT_TRANSLATE_NOOP("Overeenkomst", "KORAND is de naam waaronder een kleine, onafhankelijke groep "
                                      "ontwikkelaars educatieve programma's maakt "
                                      "voor kinderen, ouders en scholen."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Waar in deze tekst KORAND staat, wordt die groep bedoeld, samen met "
                                      "iedereen die in haar opdracht aan "
                                      "de programma's en de websites meewerkt."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Er staat geen winstgevend bedrijf achter: de programma's ontstaan uit "
                                      "de wens om kinderen met plezier "
                                      "te laten leren."),
    "",
    QT_TRANSLATE_NOOP("Overeenkomst", "Onder \"software\" verstaan we in deze overeenkomst elk programma dat "
                                      "u via de websites verkrijgt, met "
                                      "alles wat erbij hoort."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Dat omvat de programmabestanden zelf en de afbeeldingen, geluiden, muziekstukken, helpteksten en "
        "gegevensbestanden die het programma gebruikt."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Ook de handleidingen, de installatiebestanden en latere verbeteringen "
                                      "of nieuwe versies die KORAND ter "
                                      "beschikking stelt, vallen eronder."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Een kopie op een diskette, een cd-rom, een USB-stick of een andere "
                                      "drager geldt als dezelfde software."),
    "",
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "U mag de software gebruiken op zoveel computers als u wilt, thuis, op school of in een vereniging, "
        "zonder daarvoor iets te betalen."),
    QT_TRANSLATE_NOOP("Overeenkomst", "De software geldt als \"in gebruik\" zodra ze in het werkgeheugen van "
                                      "een computer is geladen of op een "
                                      "vaste schijf is geïnstalleerd."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Een programma dat alleen als bestand op een server staat om anderen "
                                      "het te laten downloaden, geldt niet "
                                      "als in gebruik."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Het recht op gebruik geldt voor onbepaalde tijd, zolang u de "
                                      "voorwaarden van deze overeenkomst naleeft."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Wie de voorwaarden niet naleeft, verliest dit recht en moet alle kopieën van de software van zijn "
        "computers verwijderen."),
    "",
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "De software en alle onderdelen ervan zijn het intellectuele eigendom van KORAND en worden beschermd "
        "door het auteursrecht."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Door het downloaden of gebruiken verkrijgt u geen eigendomsrecht, alleen het recht op gebruik dat "
        "hierboven is beschreven."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "KORAND geeft de software uit als freeware: u mag ze vrij kopiëren en gratis doorgeven aan vrienden, "
        "familie, leerlingen of collega's."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Geef de software daarbij altijd volledig en ongewijzigd door, met "
                                      "deze overeenkomst erbij, zodat ook de "
                                      "ontvanger weet waar hij aan toe is."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "U mag de software ook gratis aanbieden op een eigen website, op voorwaarde dat de naam van de maker "
        "vermeld blijft."),
    "",
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Het is niet toegestaan de software of een deel ervan te verkopen, te verhuren of te verpachten, ook "
        "niet als onderdeel van een ander product."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Bibliotheken, mediatheken en uitleendiensten mogen de software niet uitlenen zonder de voorafgaande "
        "schriftelijke toestemming van KORAND."),
    QT_TRANSLATE_NOOP("Overeenkomst", "De software wordt aangeboden zoals ze is, zonder enige garantie, "
                                      "uitdrukkelijk of stilzwijgend, over "
                                      "haar werking of geschiktheid voor een bepaald doel."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "De maker is niet aansprakelijk voor schade, rechtstreeks of onrechtstreeks, door het gebruik of het "
        "niet kunnen gebruiken van de software."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Dat geldt ook voor verlies van gegevens, voor storingen aan andere programma's en voor financiële "
        "schade van welke aard ook."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "U mag de software aanpassen of vertalen, maar dat gebeurt volledig op eigen risico en niet onder de "
        "naam van de maker."),
    "",
    QT_TRANSLATE_NOOP("Overeenkomst", "De software is gemaakt voor gewone pc's met een muis, een toetsenbord "
                                      "en bij voorkeur een geluidskaart "
                                      "met luidsprekers."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Op oudere of zeer trage computers kan een programma trager werken, en "
                                      "zonder geluidskaart blijven de "
                                      "geluiden en de muziek achterwege."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Hebt u een vraag, een probleem of een idee voor een verbetering, "
                                      "stuur dan een e-mail naar KORAND via "
                                      "het adres bovenaan dit scherm."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Wij lezen elk bericht, maar we kunnen niet beloven dat elke vraag binnen een bepaalde termijn een "
        "antwoord krijgt."),
    "",
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Het internet is een open netwerk: gegevens die u verstuurt of ontvangt, kunnen onderweg worden "
        "onderschept, vertraagd of beschadigd."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Controleer daarom elk bestand dat u downloadt met een virusscanner, ook als het van onze websites "
        "afkomstig lijkt te zijn."),
    QT_TRANSLATE_NOOP("Overeenkomst", "De E-mailadressen op de websites zijn uitsluitend bedoeld voor vragen "
                                      "en opmerkingen over de software "
                                      "en de werking ervan."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Ze mogen niet dienen voor reclame, kettingbrieven of het massaal versturen van berichten."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "KORAND behoudt zich het recht voor berichten die niet aan deze regels voldoen, zonder antwoord te "
        "verwijderen."),
    "",
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Door de software te downloaden, te installeren of te gebruiken, verklaart u dat u deze overeenkomst "
        "hebt gelezen en dat u ze aanvaardt."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Gaat u niet akkoord met een of meer bepalingen, gebruik de software "
                                      "dan niet en verwijder alle kopieën "
                                      "die u ervan hebt."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "KORAND kan deze overeenkomst aanpassen; de nieuwe tekst geldt voor elke versie van de software die "
        "daarna wordt verspreid."),
    "",
    QT_TRANSLATE_NOOP("Overeenkomst", "Op deze overeenkomst is het Belgische recht van toepassing."),
    QT_TRANSLATE_NOOP(
        "Overeenkomst",
        "Geschillen over deze overeenkomst worden eerst in onderling overleg besproken, voordat een rechter "
        "wordt ingeschakeld."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Is een bepaling van deze overeenkomst ongeldig, dan blijven de "
                                      "overige bepalingen volledig van kracht."),
    QT_TRANSLATE_NOOP("Overeenkomst", "Bovendien blijft deze overeenkomst exclusief en sluit alle "
                                      "voorstellen via eender welke communicatie "
                                      "uit."),
};
} // namespace

namespace Overeenkomst {
// Builds the whole agreement afresh on each call by walking kLines once, from first entry to last.
// Nothing is cached, so each line comes out in the language whose translator is installed at that
// moment. A string that was fetched earlier keeps its old language; after a change of language the
// text has to be asked for again. Lines are looked up one by one, so a translation that lacks a
// few of them gives a mixed text, with those lines in Dutch, rather than no text at all.
QString text() {
    // Starts empty and only grows at the end, so the order of the table is the order on the
    // screen. Each round of the loop adds at most two pieces: the translated line, if there is
    // one, and then its line end.
    QString s;
    // The loop takes its length from the array itself, so an entry can be added or removed without
    // changing a count here. The header does state counts, and they follow from this table: 42
    // lines of text plus 9 empty entries make 51 lines, and 9 separators make 10 paragraphs. An
    // extra separator between two existing lines would make that 52 lines in 11 paragraphs. Each
    // entry must point to a string, an empty one included, because the pointer is read without a
    // null check.
    for (const char *line : kLines) {
        // An empty entry has the terminating zero as its first character, so the test fails and no
        // translation is looked up: the separator stays blank in every language. Only "" counts as
        // empty; an entry of one space would be looked up and added like text. For the others, the
        // context and the Dutch source text together are the key. The context must equal the one
        // in the QT_TRANSLATE_NOOP marks, and a changed letter in the table makes a new key, for
        // which translate returns the Dutch text until the translations are updated. That source
        // text is decoded as UTF-8, which letters such as the ë in "kopieën" need.
        if (*line)
            s += QCoreApplication::translate("Overeenkomst", line);
        // This stands outside the test, so an empty entry also gets its line end, and that is what
        // makes the blank line. The entries "A", "", "B" become A, CR LF, CR LF, B, CR LF: the
        // first pair ends A, the second is the empty line. Inside the test the blank line would be
        // lost and the paragraphs would run on. The pair is written out, so it is the same two
        // characters on every platform, and 51 entries add 102 characters to the length of the
        // text.
        s += QStringLiteral("\r\n");
    }
    // The last entry has its line end too, and it is not trimmed here. Code that splits the result
    // on CR LF therefore gets 52 parts, the last one empty, for the 51 lines. Other text can be
    // appended directly and starts on a line of its own.
    return s;
}
} // namespace Overeenkomst
